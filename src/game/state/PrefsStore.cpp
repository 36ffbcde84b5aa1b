#include "game/state/PrefsStore.h"

#include "vosk/Json.h"
#include "vosk/Log.h"

namespace game {

PrefsStore::PrefsStore(std::unique_ptr<engine::PreferenceStore> file, std::string storeKey)
    : file_(std::move(file)),
      prefs_(*file_, vosk::PrefsEntry(storeKey)),
      records_(*file_, vosk::PrefsEntry(storeKey)) {}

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

std::optional<Json> PrefsStore::GetRecord(std::string_view key) const {
  // Read from the file each time, so that no other writer of the same file hides behind the record cache; a forged
  // or undecryptable entry is reported by the record store itself.
  const auto payload = records_.GetString(key);
  if (!payload) return std::nullopt;
  try {
    return vosk::ParseJson(*payload);
  } catch (const Json::exception&) {
    vosk::Log::Warning(vosk::LogTag::PREFS, "[Pref.Get/json]", "no JSON");
    return std::nullopt;
  }
}

void PrefsStore::SetRecord(std::string_view key, const Json& value) {
  records_.Set(key, std::make_shared<Json>(value));
}

void PrefsStore::DeleteRecord(std::string_view key) {
  records_.UnSet(key);
}

void PrefsStore::Save() {
  prefs_.Save();
}

}  // namespace game
