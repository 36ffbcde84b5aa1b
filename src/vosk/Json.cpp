/*
 * Parses and writes the library's JSON texts, cutting a parse off through a callback once nesting
 * passes the limit.
 */
#include "vosk/Json.h"

namespace vosk {

Json ParseJson(std::string_view text) {
  const Json::parser_callback_t limit = [](int depth, Json::parse_event_t event, Json&) {
    // The root opens at depth 0, so 64 nested levels pass and the 65th throws.
    if (depth >= kMaxJsonDepth &&
        (event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start))
      throw Json::out_of_range::create(406, "JSON nested too deeply", static_cast<Json*>(nullptr));
    return true;
  };
  return Json::parse(text, limit);
}

std::string DumpJson(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace vosk
