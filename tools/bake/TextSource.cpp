/*
 * Turns the two text formats into records, collecting faults instead of stopping at the first.
 * Both parsers take their lines from MeaningfulLines, which keeps the original line numbers, and
 * share the unescaping and the placeholder check. For scripts, ScriptReader holds the state
 * between lines: an unindented line opens a block, and the indented lines after it go to the block
 * opened last. Bars split off attributes before anything else is looked at, so a script text
 * cannot itself contain one. The intermediate pieces are views into the caller's text, which has
 * to outlive the parsing; the records returned own their strings.
 */
#include "TextSource.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <utility>

#include "game/text/Languages.h"

namespace bake {

namespace {

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

bool HasBlank(std::string_view text) {
  return text.find_first_of(" \t") != std::string_view::npos;
}

// "\n" is a line break and "\\" a backslash; nothing else is escaped.
std::string Unescape(std::string_view text) {
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Both characters of an escape are consumed together, so a doubled backslash followed by "n"
    // gives a backslash and an "n", not a line break. A backslash before any other character, or
    // at the very end, is kept as written.
    if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'n' || text[i + 1] == '\\')) {
      result += text[i + 1] == 'n' ? '\n' : '\\';
      ++i;
    } else {
      result += text[i];
    }
  }
  return result;
}

struct SourceLine {
  int number;
  bool indented;
  std::string_view text;  // trimmed
};

// The lines that say something: no blanks, no comments. A leading byte-order mark is dropped.
std::vector<SourceLine> MeaningfulLines(std::string_view text) {
  // Left in place, these three bytes would stick to the first word, and a leading "mission" would
  // not be recognised.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<SourceLine> lines;
  int number = 0;
  while (!text.empty()) {
    const auto end = text.find('\n');
    const std::string_view raw = text.substr(0, end);
    // The last line may lack a newline; the rest then becomes empty, which ends the loop.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    // Counted before blanks and comments are skipped, so the number matches the file as an editor
    // shows it.
    ++number;
    const std::string_view trimmed = Trim(raw);
    if (trimmed.empty() || trimmed.starts_with('#')) continue;
    // raw has a first character here, because its trimmed form is not empty. That one character
    // decides whether the line is indented; the depth does not matter.
    lines.push_back({number, raw.front() == ' ' || raw.front() == '\t', trimmed});
  }
  return lines;
}

struct Attribute {
  std::string name;
  std::optional<std::string> value;
};

// "text | name | name=value": the text and its attributes.
std::pair<std::string_view, std::vector<Attribute>> SplitAttributes(std::string_view line) {
  const auto bar = line.find('|');
  std::vector<Attribute> attributes;
  std::string_view rest = bar == std::string_view::npos ? std::string_view{} : line.substr(bar + 1);
  // The condition only tests whether there was a bar at all; the break below ends the loop. "Hi |
  // close | time=300" gives "Hi", then close without a value and time with "300". A bar with
  // nothing after it gives an attribute with an empty name, which Apply reports as unknown.
  while (bar != std::string_view::npos) {
    const auto next = rest.find('|');
    const std::string_view piece = Trim(rest.substr(0, next));
    const auto equals = piece.find('=');
    Attribute& attribute = attributes.emplace_back();
    attribute.name = Trim(piece.substr(0, equals));
    // Only the first "=" divides, so a value may contain more. "close" leaves the value unset
    // while "close=" sets it to an empty one, and the setters tell these apart.
    if (equals != std::string_view::npos) attribute.value = Trim(piece.substr(equals + 1));
    if (next == std::string_view::npos) break;
    rest.remove_prefix(next + 1);
  }
  return {Trim(line.substr(0, bar)), std::move(attributes)};
}

// Reads one script. The result is moved out at the end, so a reader serves for a single Read; it
// also keeps references to the file name and the error list, which must outlive it.
class ScriptReader {
 public:
  ScriptReader(const std::string& file, std::vector<std::string>& errors) : file_(file), errors_(errors) {}

  ScriptSource Read(std::string_view text) {
    for (const SourceLine& line : MeaningfulLines(text)) {
      // Set before the line is handled, since Fail and each new record take their position from
      // it.
      where_ = {file_, line.number};
      if (line.indented) {
        ReadBodyLine(line.text);
      } else {
        ReadHeader(line.text);
      }
    }
    if (source_.mission.empty()) errors_.push_back(file_ + ":1: a script starts with \"mission NAME\"");
    return std::move(source_);
  }

 private:
  enum class Block { kNone, kShout, kDialog, kMenu };

  void Fail(std::string_view what) { errors_.push_back(where_(what)); }

  // Returns nothing once the fault has been reported. Shout and dialog lines are still stored
  // then, just without a value.
  std::optional<std::string> CheckedText(std::string_view text) {
    std::string value = Unescape(text);
    if (const auto fault = PlaceholderFault(value)) {
      Fail(*fault);
      return std::nullopt;
    }
    return value;
  }

  // Attributes of a header or line; each known name writes its field, anything else is an error.
  using Setter = std::pair<std::string_view, std::function<bool(const std::optional<std::string>&)>>;

  // A bad attribute is reported and the others are still applied. If a name is repeated, the last
  // valid value wins.
  void Apply(const std::vector<Attribute>& attributes, const std::vector<Setter>& fields) {
    for (const Attribute& attribute : attributes) {
      const auto field = std::ranges::find(fields, attribute.name, [](const auto& f) { return f.first; });
      if (field == fields.end()) {
        Fail("unknown attribute \"" + attribute.name + "\"");
      } else if (!field->second(attribute.value)) {
        Fail("attribute \"" + attribute.name + "\" has a wrong value");
      }
    }
  }

  // A text attribute: "name=value", the value not empty.
  static Setter TextAttribute(std::string_view name, std::optional<std::string>& field) {
    // The setter writes through a reference into a record, so it may be used only while that
    // record stays where it is; the callers build the list for a single Apply call.
    return {name, [&field](const std::optional<std::string>& value) {
              if (!value || value->empty()) return false;
              field = *value;
              return true;
            }};
  }

  // A translation's "from=3fa2c1": the fingerprint of the English block it was made from.
  static Setter FromAttribute(std::optional<std::string>& field) {
    return {"from", [&field](const std::optional<std::string>& value) {
              if (!value || !IsFingerprint(*value)) return false;
              field = *value;
              return true;
            }};
  }

  void ReadHeader(std::string_view text) {
    const auto [head, attributes] = SplitAttributes(text);
    const auto blank = head.find(' ');
    const std::string_view word = head.substr(0, blank);
    const std::string key(blank == std::string_view::npos ? std::string_view{} : Trim(head.substr(blank)));
    // Cleared before any check can fail. Otherwise the lines under a rejected header would be
    // added to the block before it; this way each of them is reported instead.
    block_ = Block::kNone;
    if (word == "mission") {
      if (!source_.mission.empty() || !source_.shouts.empty() || !source_.dialogs.empty() || !source_.menus.empty()) {
        return Fail("\"mission\" comes once, first");
      }
      // A rejected name leaves the mission empty, so the block headers that follow are refused as
      // well.
      if (std::ranges::find(game::kMissions, key) == game::kMissions.end()) {
        return Fail("\"" + key + "\" is not one of the 13 missions");
      }
      source_.mission = key;
      return;
    }
    if (source_.mission.empty()) return Fail("a script starts with \"mission NAME\"");
    if (key.empty() || HasBlank(key)) return Fail("\"" + std::string(word) + "\" needs one key without blanks");
    if (word == "shout") {
      // The record is added before its attributes are read, so a wrong attribute does not cost the
      // block its lines. The reference holds until the next emplace_back on the same vector.
      ScriptShout& shout = source_.shouts.emplace_back(ScriptShout{where_, key});
      Apply(attributes, {FromAttribute(shout.from)});
      block_ = Block::kShout;
    } else if (word == "dialog") {
      ScriptDialog& dialog = source_.dialogs.emplace_back(ScriptDialog{where_, key});
      Apply(attributes, {TextAttribute("color", dialog.color), TextAttribute("bye", dialog.byeKey),
                         TextAttribute("method", dialog.method), TextAttribute("inputs", dialog.inputs),
                         TextAttribute("onSubmit", dialog.onSubmit), FromAttribute(dialog.from)});
      block_ = Block::kDialog;
    } else if (word == "menu") {
      ScriptMenu& menu = source_.menus.emplace_back(ScriptMenu{where_, key});
      Apply(attributes,
            {TextAttribute("bye", menu.byeKey), TextAttribute("parent", menu.parent), FromAttribute(menu.from)});
      block_ = Block::kMenu;
    } else {
      Fail("a block starts with \"shout\", \"dialog\" or \"menu\"");
    }
  }

  void ReadBodyLine(std::string_view text) {
    switch (block_) {
      case Block::kNone:
        return Fail("an indented line belongs under \"shout\", \"dialog\" or \"menu\"");
      case Block::kShout:
        return ReadShoutLine(text);
      case Block::kDialog:
        return ReadDialogLine(text);
      case Block::kMenu:
        return ReadChoice(text);
    }
  }

  static Setter TimeAttribute(ScriptLine& line) {
    return {"time", [&line](const std::optional<std::string>& value) {
              // Digits only, so "300" passes and "-5" or "1.5" does not. The value is kept as
              // text.
              if (!value || value->empty() ||
                  !std::ranges::all_of(*value, [](unsigned char c) { return std::isdigit(c); })) {
                return false;
              }
              line.time = *value;
              return true;
            }};
  }

  void ReadShoutLine(std::string_view text) {
    const auto [said, attributes] = SplitAttributes(text);
    ScriptLine line{where_};
    line.value = CheckedText(said);
    Apply(attributes, {TimeAttribute(line)});
    // back() is valid because block_ becomes kShout only after a shout has been added; the dialog
    // and menu readers rely on the same rule.
    source_.shouts.back().lines.push_back(std::move(line));
  }

  void ReadDialogLine(std::string_view text) {
    const auto [said, attributes] = SplitAttributes(text);
    ScriptLine line{where_};
    // The two marks are tested before the colon: "! Door:Open" would otherwise be read as an actor
    // "! Door" saying "Open". For speech the first colon divides, so "Anna: at 5:30" keeps "at
    // 5:30" as its text.
    if (said.starts_with('>')) {
      line.optionDialogKey = Trim(said.substr(1));
      if (line.optionDialogKey->empty()) return Fail("\">\" names the menu it opens");
    } else if (said.starts_with('!')) {
      line.trigger = Trim(said.substr(1));
    } else if (const auto colon = said.find(':'); colon != std::string_view::npos && colon > 0) {
      line.actor = Trim(said.substr(0, colon));
      line.value = CheckedText(Trim(said.substr(colon + 1)));
    } else {
      return Fail("a dialog line is \"Actor: text\", \"> menu\" or \"! Object:Method\"");
    }
    Apply(attributes, {TextAttribute("key", line.key),
                       TextAttribute("trigger", line.trigger),
                       TextAttribute("color", line.color),
                       TextAttribute("animate", line.animate),
                       TimeAttribute(line),
                       {"close", [&line](const std::optional<std::string>& value) {
                          // A bare "close" means "true"; "close=" has an empty value and is
                          // refused.
                          if (value && *value != "true" && *value != "false") return false;
                          line.close = value.value_or("true");
                          return true;
                        }}});
    // Checked after Apply, so it covers a trigger from "!" as well as one from the attribute. A
    // lone "!" has no colon and is caught here too.
    if (line.trigger && std::ranges::count(*line.trigger, ':') != 1) {
      Fail("a trigger is \"Object:Method\"");
    }
    source_.dialogs.back().lines.push_back(std::move(line));
  }

  void ReadChoice(std::string_view text) {
    const auto [said, attributes] = SplitAttributes(text);
    const auto colon = said.find(':');
    // Lines without a colon, with nothing before it, or with a blank inside the key are dropped,
    // so a stored choice has a usable dialog key.
    if (colon == std::string_view::npos || colon == 0 || HasBlank(Trim(said.substr(0, colon)))) {
      return Fail("a menu line is \"dialog.key: text\"");
    }
    ScriptChoice choice{where_, std::string(Trim(said.substr(0, colon)))};
    // The value is not optional here, so a text with a placeholder fault becomes empty after its
    // report.
    choice.value = CheckedText(Trim(said.substr(colon + 1))).value_or("");
    Apply(attributes, {TextAttribute("loop", choice.loop)});
    source_.menus.back().choices.push_back(std::move(choice));
  }

  const std::string& file_;
  std::vector<std::string>& errors_;
  Where where_;
  Block block_ = Block::kNone;
  ScriptSource source_;
};

}  // namespace

bool IsFingerprint(std::string_view text) {
  // The cast matters: isdigit is undefined for negative values, which a plain char can have for
  // non-ASCII bytes. Capitals are refused, so "3FA2C1" is no fingerprint.
  return text.size() == 6 && std::ranges::all_of(text, [](char c) {
           return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f');
         });
}

std::optional<std::string> PlaceholderFault(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '{' && text[i] != '}') continue;
    // Pairs are taken first, from left to right: "{{{0}}}" reads as a literal brace, the
    // placeholder {0} and another literal brace. "{{0}" fails, because its last brace is left
    // single.
    if (i + 1 < text.size() && text[i + 1] == text[i]) {
      ++i;
      continue;
    }
    if (text[i] == '}') return "a single \"}\" (write \"}}\")";
    std::size_t end = i + 1;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    // Refuses "{}" and "{x}", which have no digits after the brace, and "{12", which is never
    // closed.
    if (end == i + 1 || end >= text.size() || text[end] != '}') return "a single \"{\" (write \"{{\" or \"{0}\")";
    // Moves onto the closing brace, which the loop then steps over; it would otherwise count as a
    // single "}".
    i = end;
  }
  return std::nullopt;
}

std::vector<TableEntry> ParseTableSource(const std::string& file, std::string_view text,
                                         std::vector<std::string>& errors) {
  std::vector<TableEntry> entries;
  for (const SourceLine& line : MeaningfulLines(text)) {
    const Where where{file, line.number};
    const auto equals = line.text.find('=');
    std::string_view key = Trim(line.text.substr(0, equals));
    // A translation writes its fingerprint between the key and the "=": "use_in @3fa2c1 = ...". Neither a key nor
    // the fingerprint holds a blank or an "=", so no text can be taken for one.
    std::optional<std::string> from;
    // Only the part before the "=" is searched, so " @" within a text is harmless. In "use_in
    // @3fa2c1 = Use" the key becomes "use_in" and the print "3fa2c1". A line without "=" falls
    // through to the general message below.
    if (const auto at = key.find(" @"); at != std::string_view::npos && equals != std::string_view::npos) {
      const std::string_view print = Trim(key.substr(at + 2));
      if (!IsFingerprint(print)) {
        errors.push_back(where("a fingerprint is \"@\" and six digits of 0-9 a-f: \"key @3fa2c1 = text\""));
        continue;
      }
      from = std::string(print);
      key = Trim(key.substr(0, at));
    }
    if (equals == std::string_view::npos || key.empty() || HasBlank(key)) {
      errors.push_back(where("a table line is \"key = text\""));
      continue;
    }
    // Trimmed before unescaping, so a line break written as "\n" at either end of the text
    // survives.
    std::string value = Unescape(Trim(line.text.substr(equals + 1)));
    if (value.empty()) {
      errors.push_back(where("\"" + std::string(key) + "\" has no text"));
    } else if (const auto fault = PlaceholderFault(value)) {
      errors.push_back(where(*fault));
    } else {
      // Only entries that passed each check are kept, in file order. Repeated keys are not looked
      // for here, so both entries are returned.
      entries.push_back({where, std::string(key), std::move(value), std::move(from)});
    }
  }
  return entries;
}

ScriptSource ParseScriptSource(const std::string& file, std::string_view text, std::vector<std::string>& errors) {
  return ScriptReader(file, errors).Read(text);
}

}  // namespace bake
