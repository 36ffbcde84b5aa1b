// Filling a text's placeholders: "{0}", "{1}" ... take the arguments of that number, "{{" and "}}" stand for single
// braces. Shouts, dialog lines, the item viewer and the interface texts all follow this one rule.
#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace game {

class TextFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Raises TextFormatError for a placeholder without its argument or a stray single brace.
std::string FormatText(std::string_view pattern, std::span<const std::string> arguments);

}  // namespace game
