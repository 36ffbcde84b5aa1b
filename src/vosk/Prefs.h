// The saved game's documents: one JSON document per key, encrypted and tagged in the preference file (PrefsEntry.h),
// read and edited by path. Every setting, every mission's state and the player id live here. A missing, forged or
// undecryptable entry reads as the caller's default. Writes do not save; Save does.
#pragma once

#include <string>
#include <string_view>

#include "engine/PreferenceStore.h"
#include "vosk/CastValue.h"
#include "vosk/PrefsEntry.h"

namespace vosk {

class Prefs {
 public:
  Prefs(engine::PreferenceStore& store, PrefsEntry entry) : store_(store), entry_(std::move(entry)) {}

  // The entry's document; empty when the entry is missing, forged, undecryptable or no JSON.
  CastValue Get(std::string_view key) const;
  // The value at the path; empty also when the document's shape does not fit the path (one log line).
  CastValue Get(std::string_view key, const Path& path) const;
  // The value at one step below the document's root, or `def` when nothing is there.
  template <class T>
  T GetAny(std::string_view key, const PathKey& path, const T& def) const {
    const CastValue found = Get(key, {path});
    if (found.IsNull()) return def;
    return SimpleCast::ToObject<T>(found.Raw()).value_or(def);
  }

  // Replaces the whole document.
  template <class T>
  void Set(std::string_view key, const T& value) {
    SetString(key, CastValue::Factory(value).AsJson("null"));
  }
  // Reads, edits at the path and writes back the document.
  template <class T>
  void Set(std::string_view key, const Path& path, const T& value) {
    CastValue document = Get(key);
    document.Set(path, value);
    SetString(key, document.AsJson("null"));
  }
  void UnSet(std::string_view key) { PlayerDeleteKey(Hash(key)); }
  // Removes a path from a valid document; a key without one is left alone.
  void UnSet(std::string_view key, const Path& path);
  // Something is stored under the key's name, valid or not.
  bool HasKey(std::string_view key) const { return PlayerHasKey(Hash(key)); }
  // With the write cache on, also writes the cache's document under its key before the file is saved.
  void Save();
  void DeleteAll() { PlayerDeleteAll(); }

  std::string Hash(std::string_view key) const { return entry_.Hash(key); }
  void SetString(std::string_view key, std::string_view payload);
  std::optional<std::string> GetString(std::string_view key) const;
  std::string GetString(std::string_view key, std::string_view def) const {
    return GetString(key).value_or(std::string(def));
  }

  // The file's own operations by hashed name; while the write cache is on they act on its document instead.
  bool PlayerHasKey(std::string_view name) const;
  std::string PlayerGetString(std::string_view name) const;
  void PlayerSetString(std::string_view name, std::string_view value);
  void PlayerDeleteKey(std::string_view name);
  void PlayerDeleteAll();

  // Turns the write cache on: the entries live as members of the document of `key` until Save writes it as that
  // one entry. Nothing in the game turns it on.
  void InitCache(std::string_view key);
  bool Cached() const { return cached_; }

 private:
  engine::PreferenceStore& store_;
  PrefsEntry entry_;
  CastValue cache_;
  std::string cacheKey_;
  bool cached_ = false;
};

}  // namespace vosk
