/*
 * Cuts one script line into its parts: the comment goes first, then the outer blanks, then a
 * leading "!", so that each step sees only what the last one left.
 */
#include "ScriptLine.h"

#include <sstream>

namespace playtest {

namespace {

std::string Trim(const std::string& s) {
  const size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

// A `#` begins a comment unless it lies inside a quoted text.
std::string WithoutComment(const std::string& s) {
  bool quoted = false;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '"') quoted = !quoted;
    if (s[i] == '#' && !quoted) return s.substr(0, i);
  }
  return s;
}

}  // namespace

std::optional<ScriptLine> ScriptLine::Parse(const std::string& text, std::string file, int number) {
  std::string body = Trim(WithoutComment(text));
  if (body.empty()) return std::nullopt;
  ScriptLine line;
  line.file = std::move(file);
  line.number = number;
  if (body.front() == '!') {
    line.settle = false;
    body = Trim(body.substr(1));
  }
  std::istringstream in(body);
  in >> line.command;
  // The trimmed body starts with the command, so the command's length marks where the rest begins:
  // "use key door" leaves "key door".
  line.rest = Trim(body.substr(line.command.size()));
  for (std::string w; in >> w;) line.words.push_back(w);
  return line;
}

std::string ScriptLine::After(size_t n) const {
  size_t at = 0;
  // With "red key door" as the rest, After(1) stops at index 3 and gives "key door"; with no more
  // than n words it gives an empty text.
  for (size_t i = 0; i < n; ++i) {
    at = rest.find_first_not_of(" \t", at);
    if (at == std::string::npos) return {};
    at = rest.find_first_of(" \t", at);
    if (at == std::string::npos) return {};
  }
  return Trim(rest.substr(at));
}

}  // namespace playtest
