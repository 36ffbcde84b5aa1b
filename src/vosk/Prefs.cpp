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
  const auto value = store_.Get(name);
  if (!value) return std::nullopt;
  return entry_.ReadValue(name, *value).payload;
}

}  // namespace vosk
