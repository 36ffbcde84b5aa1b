// Answers to remote key batches kept for a while, so that a batch asked again soon needs no round trip. Items are
// keyed by the batch's hash and go stale `expireSeconds` after they were made.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "vosk/Json.h"

namespace vosk {

class KeyCache {
 public:
  using Clock = std::function<std::chrono::system_clock::time_point()>;

  explicit KeyCache(int expireSeconds, Clock now = std::chrono::system_clock::now)
      : expireSeconds_(expireSeconds), now_(std::move(now)) {}

  void Set(const std::string& key, Json value);
  // The value while it is fresh; a stale item is removed.
  std::optional<Json> Get(const std::string& key);
  void Flush(const std::string& key) { data_.erase(key); }

 private:
  struct Item {
    Json value;
    std::chrono::system_clock::time_point timestamp;
  };

  int expireSeconds_;
  Clock now_;
  std::map<std::string, Item> data_;
};

}  // namespace vosk
