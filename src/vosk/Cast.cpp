#include "vosk/Cast.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vosk::Cast {

namespace {

std::string_view Trim(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// Invariant number format: optional sign, digits with optional "," thousands separators, a "." fraction and an
// exponent. Anything else does not parse.
std::optional<double> ParseInvariant(std::string_view text) {
  text = Trim(text);
  std::string s;
  const std::size_t point = std::min(text.find_first_of(".eE"), text.size());
  for (std::size_t i = 0; i < text.size(); ++i)
    if (!(text[i] == ',' && i < point && i > 0)) s += text[i];
  std::string_view digits = s;
  if (digits.starts_with('+')) digits.remove_prefix(1);
  double value = 0;
  const auto [end, error] =
      std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::general);
  if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) return std::nullopt;
  return value;
}

std::shared_ptr<vosk::Json> Parsed(const std::string& text, vosk::Json::value_t kind) {
  auto tree = std::make_shared<vosk::Json>(ParseJson(text));
  if (tree->type() != kind) throw PathError("the text is no JSON " + std::string(tree->type_name()));
  return tree;
}

}  // namespace

std::string String(const CastValue& value) {
  const vosk::Json& raw = value.Raw();
  if (value.GetKind() != CastValue::Kind::Native && raw.is_string()) return raw.get<std::string>();
  return DumpJson(raw);
}

bool Bool(const CastValue& value, bool def) {
  if (value.GetKind() == CastValue::Kind::Nothing) return def;
  std::string text(Trim(String(value)));
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text == "true";
}

float Float(const CastValue& value, float def) {
  if (value.GetKind() == CastValue::Kind::Nothing) return def;
  return static_cast<float>(ParseInvariant(String(value)).value_or(0));
}

int Int(const CastValue& value, int def) {
  return detail::ClampToInteger<int>(static_cast<double>(Float(value, static_cast<float>(def))));
}

std::shared_ptr<vosk::Json> JsonObject(const CastValue& value, std::shared_ptr<vosk::Json> def) {
  const vosk::Json& raw = value.Raw();
  switch (value.GetKind()) {
    case CastValue::Kind::Nothing:
      return def;
    case CastValue::Kind::Plain:
      if (raw.is_string()) return Parsed(raw.get<std::string>(), vosk::Json::value_t::object);
      break;
    case CastValue::Kind::Json:
      if (raw.is_object()) return value.Tree();
      break;
    case CastValue::Kind::Native:
      break;
  }
  throw PathError("a " + std::string(raw.type_name()) + " is no JSON object");
}

vosk::Json ToJsonArray(const CastValue& array) {
  if (array.GetKind() != CastValue::Kind::Native) throw PathError("only a native array has elements to copy");
  return array.Raw();
}

std::shared_ptr<vosk::Json> JsonArray(const CastValue& value, std::shared_ptr<vosk::Json> def) {
  const vosk::Json& raw = value.Raw();
  switch (value.GetKind()) {
    case CastValue::Kind::Nothing:
      return def;
    case CastValue::Kind::Plain:
      if (raw.is_string()) return Parsed(raw.get<std::string>(), vosk::Json::value_t::array);
      if (raw.is_number()) return std::make_shared<vosk::Json>(vosk::Json::array({raw}));
      break;
    case CastValue::Kind::Native:
      return std::make_shared<vosk::Json>(raw);
    case CastValue::Kind::Json:
      if (raw.is_array()) return value.Tree();
      if (raw.is_object()) {
        auto out = std::make_shared<vosk::Json>(vosk::Json::array());
        for (const auto& member : raw) out->push_back(member);
        return out;
      }
      break;
  }
  throw PathError("a " + std::string(raw.type_name()) + " is no JSON array");
}

}  // namespace vosk::Cast
