// Small readers for the text of data- attributes: lists, numbers and flags, each strict so that a typo fails the bake
// rather than turning into a zero.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

std::string_view Trim(std::string_view text);
std::vector<std::string> Split(std::string_view text, char separator);  // trimmed, empty parts dropped
std::vector<std::string> Words(std::string_view text);                  // split at white space
std::optional<double> ReadNumber(std::string_view text);
std::optional<int> ReadInteger(std::string_view text);
std::optional<bool> ReadFlag(std::string_view text);  // "" and "true" are true, "false" is false

}  // namespace bake
