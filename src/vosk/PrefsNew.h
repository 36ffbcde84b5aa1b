// The saved game's records: a whole record (the player's account, for one) stored as one encrypted entry, in the
// same file and format as the documents of Prefs, and kept in memory once read or written. An index entry "_keys"
// lists the hashed names of every record entry, so that the records can be exported and imported together.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/PreferenceStore.h"
#include "vosk/CastValue.h"
#include "vosk/PrefsEntry.h"

namespace vosk {

class PrefsNew {
 public:
  PrefsNew(engine::PreferenceStore& store, PrefsEntry entry) : store_(store), entry_(std::move(entry)) {}

  // The record as a generic tree: the cached one, else the entry read (and then cached); nothing without a valid
  // entry.
  std::shared_ptr<const Json> Get(std::string_view key);
  // With `cached` the cached object itself; otherwise the entry read into T, replacing the cached object. A cached
  // object of another type throws std::bad_any_cast.
  template <class T>
  std::shared_ptr<T> Get(std::string_view key, bool cached) {
    if (cached) {
      if (const auto it = cache_.find(std::string(key)); it != cache_.end())
        return std::any_cast<std::shared_ptr<T>>(it->second.object);
    }
    const auto json = ReadJson(key);
    if (!json) return nullptr;
    auto record = std::make_shared<T>(SimpleCast::ToObject<T>(*json).value_or(T{}));
    Cache(key, record);
    return record;
  }
  // The member of the record named by the path, or nothing.
  std::optional<Json> Get(std::string_view key, const PathKey& path);
  template <class T>
  T Get(std::string_view key, const PathKey& path, const T& def) {
    const auto member = Get(key, path);
    return member ? SimpleCast::ToObject<T>(*member).value_or(def) : def;
  }
  Json GetAsDictionary(std::string_view key);

  // Keeps the very object given and writes its JSON; a value with no JSON form throws.
  template <class T>
  void Set(std::string_view key, std::shared_ptr<T> value) {
    const auto node = SimpleCast::ToNode(*value);
    if (!node) throw MappingError("a record with no JSON form cannot be stored");
    Cache(key, std::move(value));
    SetString(key, DumpJson(*node));
  }
  template <class T>
  void Set(std::string_view key, const PathKey& path, const T& value) {
    auto record = std::make_shared<Json>(GetAsDictionary(key));
    (*record)[path.name] = SimpleCast::ToNode(value).value_or(Json());
    Set(key, std::move(record));
  }
  void UnSet(std::string_view key);
  void UnSet(std::string_view key, const PathKey& path);
  bool Exists(std::string_view key);
  bool HasKey(std::string_view key) const { return store_.Has(Hash(key)); }
  std::set<std::string> Keys() { return *Index(); }
  void Save() { store_.Save(); }
  void DeleteAll();
  void PlayerDeleteAll() { store_.DeleteAll(); }
  // Every indexed entry's raw stored value by name, as a JSON object text; Import takes such a text back.
  std::string Export();
  void Import(std::string_view json);

  std::string Hash(std::string_view key) const { return entry_.Hash(key); }
  void SetString(std::string_view key, std::string_view payload);
  // Logs a PREFS warning for a wrong tag or a failed decryption.
  std::optional<std::string> GetString(std::string_view key) const;
  std::string GetString(std::string_view key, std::string_view def) const {
    return GetString(key).value_or(std::string(def));
  }
  bool PlayerHasKey(std::string_view name) const { return store_.Has(name); }
  std::string PlayerGetString(std::string_view name) const { return store_.Get(name).value_or(""); }
  void PlayerSetString(std::string_view name, std::string_view value);
  void PlayerDeleteKey(std::string_view name);

 private:
  struct Cached {
    std::any object;
    std::function<Json()> json;
  };

  template <class T>
  void Cache(std::string_view key, std::shared_ptr<T> object) {
    const std::function<Json()> json = [object] {
      return SimpleCast::ToObject(SimpleCast::ToNode(*object).value_or(Json()));
    };
    cache_[std::string(key)] = Cached{std::move(object), json};
  }
  std::optional<Json> ReadJson(std::string_view key) const;
  std::shared_ptr<std::set<std::string>> Index();

  engine::PreferenceStore& store_;
  PrefsEntry entry_;
  std::map<std::string, Cached, std::less<>> cache_;
};

}  // namespace vosk
