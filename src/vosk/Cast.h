// Conversions of a stored value into text, numbers and booleans, each with a default for a missing value. A value
// that is there but does not parse reads as false or 0, not as the default.
#pragma once

#include <string>
#include <string_view>

#include "vosk/CastValue.h"

namespace vosk::Cast {

// The value's text form: a text or JSON string as it is, a native array or any other value as compact JSON.
std::string String(const CastValue& value);
bool Bool(const CastValue& value, bool def);
float Float(const CastValue& value, float def);
int Int(const CastValue& value, int def);
// The value as a JSON object: a text is parsed, an object is shared; a missing value gives `def`.
std::shared_ptr<Json> JsonObject(const CastValue& value, std::shared_ptr<Json> def);
// The value as a JSON array: a text is parsed, a plain number is wrapped, an object gives its property values.
std::shared_ptr<Json> JsonArray(const CastValue& value, std::shared_ptr<Json> def);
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
