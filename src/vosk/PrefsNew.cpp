/*
 * Keeps records in two layers: live objects in cache_ under their plain keys, and encrypted
 * entries in the store under hashed names. Setting a record updates the cache, then writes through
 * SetString and PlayerSetString. The index of names is itself such a record, so changing it runs
 * through the same path once more.
 */
#include "vosk/PrefsNew.h"

#include "vosk/Log.h"

namespace vosk {

namespace {

constexpr std::string_view kIndex = "_keys";

}  // namespace

std::optional<Json> PrefsNew::ReadJson(std::string_view key) const {
  const auto payload = GetString(key);
  if (!payload) return std::nullopt;
  try {
    return SimpleCast::To(*payload);
  } catch (const Json::exception&) {
    Log::Warning(LogTag::PREFS, "[Pref.Get/json]", "no JSON");
    return std::nullopt;
  }
}

std::shared_ptr<const Json> PrefsNew::Get(std::string_view key) {
  if (const auto it = cache_.find(key); it != cache_.end()) {
    // A cached tree is handed out as it is; a typed object is converted afresh on each call, so
    // the result shows its present state.
    if (const auto* tree = std::any_cast<std::shared_ptr<Json>>(&it->second.object)) return *tree;
    return std::make_shared<const Json>(it->second.json());
  }
  auto json = ReadJson(key);
  // A failed read is not cached, so the next call asks the store again.
  if (!json) return nullptr;
  auto tree = std::make_shared<Json>(std::move(*json));
  Cache(key, tree);
  return tree;
}

std::optional<Json> PrefsNew::Get(std::string_view key, const PathKey& path) {
  const auto record = Get(key);
  if (!record || !record->is_object()) return std::nullopt;
  const auto it = record->find(path.name);
  if (it == record->end()) return std::nullopt;
  return *it;
}

Json PrefsNew::GetAsDictionary(std::string_view key) {
  const auto record = Get(key);
  return record && record->is_object() ? *record : Json::object();
}

void PrefsNew::UnSet(std::string_view key) {
  // The cached object must go too, or Get would still return the removed record.
  if (const auto it = cache_.find(key); it != cache_.end()) cache_.erase(it);
  PlayerDeleteKey(Hash(key));
}

void PrefsNew::UnSet(std::string_view key, const PathKey& path) {
  const auto record = Get(key);
  if (!record || !record->is_object()) return;
  // The edit works on a copy because the tree from Get may be the cached one, which earlier
  // callers can still hold.
  auto edited = std::make_shared<Json>(*record);
  edited->erase(path.name);
  Set(key, std::move(edited));
}

bool PrefsNew::Exists(std::string_view key) {
  // An entry that is stored but fails its tag or decryption does not count here, unlike in HasKey.
  return cache_.contains(key) || GetString(key).has_value();
}

void PrefsNew::DeleteAll() {
  // The index is cached with the records, so it is dropped here as well and starts again from an
  // empty set.
  cache_.clear();
  store_.DeleteAll();
}

std::string PrefsNew::Export() {
  Json out = Json::object();
  for (const std::string& name : *Index()) out[name] = PlayerGetString(name);
  return DumpJson(out);
}

void PrefsNew::Import(std::string_view json) {
  const Json entries = ParseJson(json);
  // The text is parsed and its root checked before the first write, so a bad import changes
  // nothing.
  if (!entries.is_object()) throw MappingError("an export is a JSON object of names and stored values");
  // Values are stored as they come, already encrypted and tagged, and members that are not strings
  // are skipped.
  for (const auto& [name, value] : entries.items())
    if (value.is_string()) PlayerSetString(name, value.get<std::string>());
  // Cached records may differ from the imported entries, so later reads must go back to the store.
  cache_.clear();
}

void PrefsNew::SetString(std::string_view key, std::string_view payload) {
  const PrefsEntry::Stored stored = entry_.Write(key, payload);
  PlayerSetString(stored.name, stored.value);
}

std::optional<std::string> PrefsNew::GetString(std::string_view key) const {
  const std::string name = Hash(key);
  const auto value = store_.Get(name);
  if (!value) return std::nullopt;
  const PrefsEntry::Read read = entry_.ReadValue(name, *value);
  if (read.fault == PrefsEntry::Fault::WrongTag) Log::Warning(LogTag::PREFS, "[Pref.GetString/valid]", "Hash AE");
  if (read.fault == PrefsEntry::Fault::Undecryptable)
    Log::Warning(LogTag::PREFS, "[Pref.GetString/catch]", "AES.Decrypt");
  return read.payload;
}

std::shared_ptr<std::set<std::string>> PrefsNew::Index() {
  // This is the cached set itself, so callers change it in place and then call Set to write it
  // out.
  if (auto index = Get<std::set<std::string>>(kIndex, true)) return index;
  return std::make_shared<std::set<std::string>>();
}

void PrefsNew::PlayerSetString(std::string_view name, std::string_view value) {
  // Set on the index comes back here with the index's own name; the test sends that straight to
  // the store and keeps the index from listing itself.
  if (name != Hash(kIndex)) {
    auto index = Index();
    // Only a new name rewrites the index: storing one record twice writes the index once.
    if (index->insert(std::string(name)).second) Set(kIndex, index);
  }
  store_.Set(name, value);
}

void PrefsNew::PlayerDeleteKey(std::string_view name) {
  auto index = Index();
  // A name that was not listed leaves the index unwritten, but its entry is still deleted.
  if (index->erase(std::string(name)) > 0) Set(kIndex, index);
  store_.Delete(name);
}

}  // namespace vosk
