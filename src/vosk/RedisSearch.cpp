/*
 * Registers a one-time handler on a numbered route, then sends the query text with that route in
 * front.
 */
#include "vosk/RedisSearch.h"

namespace vosk {

void RedisSearch::Query(const std::string& text, Base::Reply found) {
  const std::string route = GetRoute("query") + "/" + std::to_string(hit_++);
  core_.Once(route, [found = std::move(found)](const std::string&, const Json& values) {
    if (found) found(values);
  });
  core_.Send(Json::array({route, text}));
}

}  // namespace vosk
