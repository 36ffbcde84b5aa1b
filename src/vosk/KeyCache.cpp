/*
 * Stamps a value with the injected clock when it is stored and checks its age when it is read.
 */
#include "vosk/KeyCache.h"

namespace vosk {

void KeyCache::Set(const std::string& key, Json value) {
  data_.insert_or_assign(key, Item{std::move(value), now_()});
}

std::optional<Json> KeyCache::Get(const std::string& key) {
  const auto it = data_.find(key);
  if (it == data_.end()) return std::nullopt;
  // With 60 seconds, an item aged 59 is served and one aged exactly 60 is erased.
  if (now_() - it->second.timestamp < std::chrono::seconds(expireSeconds_)) return it->second.value;
  data_.erase(it);
  return std::nullopt;
}

}  // namespace vosk
