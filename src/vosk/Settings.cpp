#include "vosk/Settings.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "vosk/Json.h"
#include "vosk/PrefsEntry.h"

namespace vosk {

namespace {

void Apply(Settings& settings, std::string_view name, std::string value) {
  if (name == "storeKey") settings.storeKey = std::move(value);
  if (name == "backendAddress") settings.backendAddress = std::move(value);
  if (name == "messageKey") settings.messageKey = std::move(value);
  if (name == "trustedCertificate") settings.trustedCertificate = std::filesystem::path(std::move(value));
}

// The settings by their name in the file and in the environment.
constexpr std::pair<std::string_view, std::string_view> kNames[] = {
    {"storeKey", "LOOSE_ENDS_STORE_KEY"},
    {"backendAddress", "LOOSE_ENDS_BACKEND_ADDRESS"},
    {"messageKey", "LOOSE_ENDS_MESSAGE_KEY"},
    {"trustedCertificate", "LOOSE_ENDS_TRUSTED_CERTIFICATE"},
};

void ReadFile(Settings& settings, const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return;
  std::stringstream text;
  text << in.rdbuf();
  Json file;
  try {
    file = ParseJson(text.str());
  } catch (const Json::exception&) {
    throw SettingsError(path.string() + " is no valid JSON; fix or remove it");
  }
  if (!file.is_object()) throw SettingsError(path.string() + " must hold one JSON object of settings");
  for (const auto& [name, value] : file.items()) {
    const bool known =
        std::any_of(std::begin(kNames), std::end(kNames), [&](const auto& n) { return n.first == name; });
    if (!known) throw SettingsError(path.string() + ": there is no setting \"" + name + "\"");
    if (!value.is_string()) throw SettingsError(path.string() + ": the setting \"" + name + "\" must be a text");
    Apply(settings, name, value.get<std::string>());
  }
}

}  // namespace

Settings::Environment Settings::ProcessEnvironment() {
  return [](std::string_view name) -> std::optional<std::string> {
    const char* value = std::getenv(std::string(name).c_str());
    if (!value || !*value) return std::nullopt;
    return std::string(value);
  };
}

std::filesystem::path Settings::FilePath(const Environment& environment) {
  std::filesystem::path folder;
  if (const auto config = environment("XDG_CONFIG_HOME"); config && std::filesystem::path(*config).is_absolute())
    folder = *config;
  else
    folder = std::filesystem::path(environment("HOME").value_or(".")) / ".config";
  return folder / "loose-ends" / "settings.json";
}

Settings Settings::Load(const Environment& environment) {
  Settings settings;
  const std::filesystem::path path = FilePath(environment);
  ReadFile(settings, path);
  for (const auto& [name, variable] : kNames)
    if (auto value = environment(variable)) Apply(settings, name, std::move(*value));
  try {
    PrefsEntry::CheckKey(settings.storeKey, "store key (storeKey, LOOSE_ENDS_STORE_KEY)");
    if (settings.messageKey)
      PrefsEntry::CheckKey(*settings.messageKey, "message key (messageKey, LOOSE_ENDS_MESSAGE_KEY)");
  } catch (const KeyError& e) {
    throw SettingsError(std::string(e.what()) + "; see " + path.string());
  }
  return settings;
}

}  // namespace vosk
