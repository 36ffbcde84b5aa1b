/*
 * Turns attribute text into lists, numbers and flags. The readers trim white space first and then
 * demand that the whole rest be understood, giving nullopt otherwise, so the caller decides how to
 * report a fault.
 */
#include "AttributeText.h"

#include <cctype>
#include <charconv>

namespace bake {
namespace {

bool IsSpace(char c) {
  // The cast matters: isspace is undefined for negative values, which a plain char can hold in
  // UTF-8 text.
  return std::isspace(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  while (true) {
    const size_t at = text.find(separator);
    // For the last part the position is npos, and substr then takes all that is left. "a, ,b"
    // gives "a" and "b".
    const std::string_view part = Trim(text.substr(0, at));
    if (!part.empty()) parts.emplace_back(part);
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && IsSpace(text[at])) ++at;
    const size_t start = at;
    while (at < text.size() && !IsSpace(text[at])) ++at;
    if (at > start) words.emplace_back(text.substr(start, at - start));
  }
  return words;
}

std::optional<double> ReadNumber(std::string_view text) {
  text = Trim(text);
  // from_chars accepts a minus but no plus, so a leading plus is dropped here.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<int> ReadInteger(std::string_view text) {
  text = Trim(text);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Comparing the end refuses trailing text: "12px" stops at the p. A number too large for int
  // sets the error.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<bool> ReadFlag(std::string_view text) {
  text = Trim(text);
  if (text.empty() || text == "true") return true;
  if (text == "false") return false;
  return std::nullopt;
}

}  // namespace bake
