// The JSON model of the client library: member order is kept, numbers are written in the invariant format, and
// texts stay raw UTF-8. Parsing refuses nesting deeper than 64 levels, so a hostile text cannot exhaust the stack.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace vosk {

using Json = nlohmann::ordered_json;

inline constexpr int kMaxJsonDepth = 64;

// The value of a JSON text (any kind at the root); throws Json::exception on bad or too deeply nested text.
Json ParseJson(std::string_view text);
// Compact text, no blanks between tokens, invalid UTF-8 replaced rather than thrown on.
std::string DumpJson(const Json& value);

}  // namespace vosk
