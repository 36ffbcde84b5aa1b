// Conversions of a stored value into text, numbers and booleans, each with a default for a missing value. A value
// that is there but does not parse reads as false or 0, not as the default.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "vosk/CastValue.h"

namespace vosk::Cast {

// The value's text form: a text or JSON string as it is, a native array or any other value as compact JSON.
std::string String(const CastValue& value);
// Several values: the JSON array text of them all.
template <class A, class B, class... Rest>
std::string String(const A& a, const B& b, const Rest&... rest) {
  return String(CastValue::Factory(a, b, rest...));
}
bool Bool(const CastValue& value, bool def);
float Float(const CastValue& value, float def);
int Int(const CastValue& value, int def);
// A native array (a JSON array is not one).
inline bool IsArray(const CastValue& value) {
  return value.GetKind() == CastValue::Kind::Native;
}
// A JSON value of the given kind; a plain value or nothing is none.
inline bool Is(const CastValue& value, vosk::Json::value_t kind) {
  return value.GetKind() == CastValue::Kind::Json && value.Raw().type() == kind;
}
inline bool IsJsonObject(const CastValue& value) {
  return Is(value, vosk::Json::value_t::object);
}
// The value as a JSON object: a text is parsed, an object is shared; a missing value gives `def`, or a new empty
// object.
std::shared_ptr<Json> JsonObject(const CastValue& value, std::shared_ptr<Json> def);
inline std::shared_ptr<Json> JsonObject(const CastValue& value) {
  return JsonObject(value, std::make_shared<vosk::Json>(vosk::Json::object()));
}
// The value as a JSON array: a text is parsed, a plain number is wrapped, an object gives its property values; a
// missing value gives `def`, or a new empty array.
std::shared_ptr<Json> JsonArray(const CastValue& value, std::shared_ptr<Json> def);
inline std::shared_ptr<Json> JsonArray(const CastValue& value) {
  return JsonArray(value, std::make_shared<vosk::Json>(vosk::Json::array()));
}
// A new JSON array of a native array's elements; anything else throws PathError.
vosk::Json ToJsonArray(const CastValue& array);
// The value as a JSON array read element by element; a missing value gives `def`.
template <class T>
std::vector<T> Array(const CastValue& value) {
  return SimpleCast::ToObject<std::vector<T>>(*JsonArray(value)).value_or(std::vector<T>{});
}
template <class T>
std::vector<T> Array(const CastValue& value, const std::vector<T>& def) {
  return value.GetKind() == CastValue::Kind::Nothing ? def : Array<T>(value);
}
template <class T>
std::vector<T> List(const CastValue& value) {
  return Array<T>(value);
}
template <class T>
std::vector<T> List(const CastValue& value, const std::vector<T>& def) {
  return Array<T>(value, def);
}
// Any value as compact JSON text; nothing is "null".
template <class T>
std::string Json(const T& value) {
  const auto node = SimpleCast::ToNode(value);
  return node ? DumpJson(*node) : "null";
}
inline vosk::Json JsonValue(std::string_view text) {
  return ParseJson(text);
}

}  // namespace vosk::Cast
