#include "game/state/PrefsStore.h"

#include "vosk/Json.h"

namespace game {

PrefsStore::PrefsStore(std::unique_ptr<engine::PreferenceStore> file, std::string storeKey)
    : file_(std::move(file)), prefs_(*file_, vosk::PrefsEntry(std::move(storeKey))) {}

std::optional<Json> PrefsStore::Get(std::string_view key) const {
  const vosk::CastValue value = prefs_.Get(key);
  if (value.IsNull()) return std::nullopt;
  return value.Raw();
}

void PrefsStore::Set(std::string_view key, const Json& value) {
  prefs_.SetString(key, vosk::DumpJson(value));
}

void PrefsStore::Delete(std::string_view key) {
  prefs_.UnSet(key);
}

void PrefsStore::Save() {
  prefs_.Save();
}

}  // namespace game
