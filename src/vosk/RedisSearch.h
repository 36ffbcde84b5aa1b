// The backend's text index of one key: the game files a text under an id, changes or removes it, and asks which
// ids hold every word of a query. Everything goes as ordinary messages, so it waits while the link is down.
#pragma once

#include <concepts>
#include <string>

#include "vosk/Base.h"
#include "vosk/IVoskModule.h"
#include "vosk/Json.h"

namespace vosk {

class RedisSearch : public IVoskModule {
 public:
  RedisSearch(Base& core, std::string key) : core_(core), key_(std::move(key)) {}
  template <class Boot>
  requires requires(Boot& boot) {
    { boot.core() } -> std::convertible_to<Base&>;
  }
  RedisSearch(Boot& boot, std::string key) : RedisSearch(static_cast<Base&>(boot.core()), std::move(key)) {}

  std::string GetRoute(const std::string& method) const { return "reds/" + method + "/" + key_; }
  void Index(const std::string& text, const Json& id) { core_.Send(Json::array({GetRoute("index"), text, id})); }
  void Update(const std::string& text, const Json& id) { core_.Send(Json::array({GetRoute("update"), text, id})); }
  void Remove(const Json& id) { core_.Send(Json::array({GetRoute("remove"), id})); }
  // `found` gets the matching ids, one value each, on the main thread.
  void Query(const std::string& text, Base::Reply found);

 private:
  Base& core_;
  std::string key_;
  // Its own count, apart from the one of RedisKey: each query waits on a route of its own.
  static inline int hit_ = 0;
};

}  // namespace vosk
