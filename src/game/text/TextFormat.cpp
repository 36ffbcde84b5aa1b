/*
 * Builds the result in one pass over the pattern; inserted arguments are not scanned again, so
 * braces in them are harmless.
 */
#include "game/text/TextFormat.h"

#include <cctype>

namespace game {

std::string FormatText(std::string_view pattern, std::span<const std::string> arguments) {
  std::string result;
  result.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    // Pairs are taken from the left: "{{0}}" gives "{0}" as plain text, and "{{{0}}}" gives the
    // argument in braces.
    const bool doubled = i + 1 < pattern.size() && pattern[i + 1] == c;
    if (c == '}') {
      if (!doubled) throw TextFormatError("stray \"}\" in \"" + std::string(pattern) + "\"");
      result += '}';
      ++i;
    } else if (c != '{') {
      result += c;
    } else if (doubled) {
      result += '{';
      ++i;
    } else {
      std::size_t end = i + 1;
      std::size_t number = 0;
      // At most nine digits are read, so `number` cannot overflow; a tenth digit stands where "}"
      // must be and raises the error.
      while (end < pattern.size() && end < i + 10 && std::isdigit(static_cast<unsigned char>(pattern[end]))) {
        number = number * 10 + static_cast<std::size_t>(pattern[end] - '0');
        ++end;
      }
      if (end == i + 1 || end >= pattern.size() || pattern[end] != '}') {
        throw TextFormatError("stray \"{\" in \"" + std::string(pattern) + "\"");
      }
      if (number >= arguments.size()) {
        throw TextFormatError("\"" + std::string(pattern) + "\" has no argument for {" + std::to_string(number) + "}");
      }
      result += arguments[number];
      // Moves to the closing brace, which the loop's own step then passes.
      i = end;
    }
  }
  return result;
}

}  // namespace game
