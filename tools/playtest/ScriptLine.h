// One line of a play script, split into its command and words. `#` begins a comment; a leading `!` skips settling.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace playtest {

struct ScriptLine {
  std::string file;
  int number = 0;
  bool settle = true;
  std::string command;
  std::vector<std::string> words;  // after the command
  std::string rest;                // the text after the command, as written (for `type` and JSON values)

  // Nothing for a blank line or a comment.
  static std::optional<ScriptLine> Parse(const std::string& text, std::string file, int number);
  // The text after the first n words, as written.
  std::string After(size_t n) const;
};

}  // namespace playtest
