// The saved game as the game's state code sees it: entries of JSON values by name, saved on request. The encrypted
// store is the real one; tests use the plain one in memory.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace game {

using Json = nlohmann::ordered_json;

class Store {
 public:
  virtual ~Store() = default;
  // The entry's value, or nothing when it is absent or fails its check.
  virtual std::optional<Json> Get(std::string_view key) const = 0;
  virtual void Set(std::string_view key, const Json& value) = 0;
  virtual void Delete(std::string_view key) = 0;
  virtual void Save() = 0;
  // True while the last save did not reach the disk; the one after it writes everything.
  virtual bool SaveFailed() const { return false; }
  // A whole record (the player's account) as one entry that the saved game also lists in its index of records, so
  // that the records travel together. A store without such an index keeps it as a plain entry.
  virtual std::optional<Json> GetRecord(std::string_view key) const { return Get(key); }
  virtual void SetRecord(std::string_view key, const Json& value) { Set(key, value); }
  virtual void DeleteRecord(std::string_view key) { Delete(key); }
};

class MemoryStore final : public Store {
 public:
  std::optional<Json> Get(std::string_view key) const override {
    const auto it = entries_.find(std::string(key));
    if (it == entries_.end()) return std::nullopt;
    return it->second;
  }
  void Set(std::string_view key, const Json& value) override { entries_[std::string(key)] = value; }
  void Delete(std::string_view key) override { entries_.erase(std::string(key)); }
  void Save() override { ++saves; }
  int saves = 0;

 private:
  std::map<std::string, Json> entries_;
};

}  // namespace game
