/*
 * Turns document reads and edits into operations on encrypted entries. GetString and SetString
 * hash the key and decode or encode the payload; the Player methods then take the hashed name to
 * the store or, while cached_ is set, to a member of the cache document. An edit by path reads,
 * changes and rewrites the whole document.
 */
#include "vosk/Prefs.h"

#include "vosk/Log.h"

namespace vosk {

CastValue Prefs::Get(std::string_view key) const {
  const auto payload = GetString(key);
  if (!payload) return CastValue::Factory();
  try {
    return CastValue::FromJson(std::make_shared<Json>(ParseJson(*payload)));
  } catch (const Json::exception&) {
    // The parser's message would quote the payload, which the file keeps hidden.
    Log::Warning(LogTag::PREFS, "[Prefs.Get/json]", "no JSON");
    return CastValue::Factory();
  }
}

CastValue Prefs::Get(std::string_view key, const Path& path) const {
  try {
    return Get(key).Get(path);
  } catch (const PathError& e) {
    Log::Warning(LogTag::PREFS, "[Prefs.Get/path]", e.what());
    return CastValue::Factory();
  }
}

void Prefs::UnSet(std::string_view key, const Path& path) {
  CastValue document = Get(key);
  // Returning here keeps a missing or unreadable entry from being replaced by a "null" document.
  if (document.IsNull()) return;
  document.UnSet(path);
  SetString(key, document.AsJson("null"));
}

void Prefs::SetString(std::string_view key, std::string_view payload) {
  const PrefsEntry::Stored stored = entry_.Write(key, payload);
  PlayerSetString(stored.name, stored.value);
}

std::optional<std::string> Prefs::GetString(std::string_view key) const {
  const std::string name = Hash(key);
  // The presence test comes first because PlayerGetString gives "" for a missing name, which would
  // look like a damaged entry.
  if (!PlayerHasKey(name)) return std::nullopt;
  return entry_.ReadValue(name, PlayerGetString(name)).payload;
}

bool Prefs::PlayerHasKey(std::string_view name) const {
  if (!cached_) return store_.Has(name);
  return cache_.GetJsonValue({name}).has_value();
}

std::string Prefs::PlayerGetString(std::string_view name) const {
  if (!cached_) return store_.Get(name).value_or("");
  return cache_.Get({name}).AsString("");
}

void Prefs::PlayerSetString(std::string_view name, std::string_view value) {
  if (!cached_) return store_.Set(name, value);
  cache_.Set({name}, std::string(value));
}

void Prefs::PlayerDeleteKey(std::string_view name) {
  if (!cached_) return store_.Delete(name);
  cache_.UnSet({name});
}

void Prefs::PlayerDeleteAll() {
  if (!cached_) return store_.DeleteAll();
  // Only the document in memory is emptied; the store is not touched here.
  cache_ = CastValue::Factory(Json::object());
}

void Prefs::InitCache(std::string_view key) {
  // The cache's own entry lies in the store, so the flag must be off while Get reads it.
  cached_ = false;
  cacheKey_ = key;
  cache_ = Get(key);
  // Entries are kept as members, so the cache needs an object at its root.
  if (!cache_.IsJsonObject()) cache_ = CastValue::Factory(Json::object());
  cached_ = true;
}

void Prefs::Save() {
  if (cached_) {
    // With the flag left on, Set would write the cache document into itself instead of into the
    // store.
    cached_ = false;
    Set(cacheKey_, cache_);
    store_.Save();
    cached_ = true;
    return;
  }
  store_.Save();
}

}  // namespace vosk
