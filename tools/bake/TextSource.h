// The hand-written text sources: ".table" files of interface texts ("key = text") and ".script" files of a
// mission's shouts, dialogs and option menus. Both are read line by line; each record keeps its file and line so
// that every later complaint can point at it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

struct Where {
  std::string file;
  int line = 0;

  std::string operator()(std::string_view what) const {
    return file + ":" + std::to_string(line) + ": " + std::string(what);
  }
};

struct TableEntry {
  Where where;
  std::string key;
  std::string value;
  std::optional<std::string> from;  // a translation's fingerprint of the English text it was made from
};

// One line of a shout or dialog. Fields left empty are not written.
struct ScriptLine {
  Where where;
  std::optional<std::string> actor, value, optionDialogKey, trigger, time, close, key, animate, color;
};

struct ScriptShout {
  Where where;
  std::string key;
  std::optional<std::string> from;
  std::vector<ScriptLine> lines;
};

struct ScriptDialog {
  Where where;
  std::string key;
  std::optional<std::string> color, byeKey, method, inputs, onSubmit;
  std::optional<std::string> from;
  std::vector<ScriptLine> lines;
};

struct ScriptChoice {
  Where where;
  std::string dialogKey;
  std::string value;
  std::optional<std::string> loop;
};

struct ScriptMenu {
  Where where;
  std::string key;
  std::optional<std::string> byeKey, parent;
  std::optional<std::string> from;
  std::vector<ScriptChoice> choices;
};

struct ScriptSource {
  std::string mission;  // as the game names it: "Construction"
  std::vector<ScriptShout> shouts;
  std::vector<ScriptDialog> dialogs;
  std::vector<ScriptMenu> menus;
};

// Each appends "file:line: what is wrong" to `errors` for every line it cannot read, and goes on.
std::vector<TableEntry> ParseTableSource(const std::string& file, std::string_view text,
                                         std::vector<std::string>& errors);
ScriptSource ParseScriptSource(const std::string& file, std::string_view text, std::vector<std::string>& errors);

// Whether a text is a fingerprint as the sources write it: six lower-case hexadecimal digits.
bool IsFingerprint(std::string_view text);

// What is wrong with the placeholders of a text ("{0}", "{{", "}}"), or nothing.
std::optional<std::string> PlaceholderFault(std::string_view text);

}  // namespace bake
