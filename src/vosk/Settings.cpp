/*
 * Builds the settings in layers: the struct's defaults, then the file's values, then the
 * environment's over them, and last a check of the keys. One table ties a setting's file name, its
 * variable and its setter together, so both sources are applied in the same way. A malformed file
 * or a refused key comes out as SettingsError; an absent file is no fault.
 */
#include "vosk/Settings.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "vosk/Json.h"
#include "vosk/PrefsEntry.h"

namespace vosk {

namespace {

// Each setting by its name in the file and in the environment.
struct Entry {
  std::string_view name;
  std::string_view variable;
  void (*apply)(Settings&, std::string);
};

// A setting must have its row here: ReadFile refuses a file that names any other. The lambdas
// capture nothing, which lets them convert to the plain function pointers of a constexpr table.
constexpr Entry kEntries[] = {
    {"storeKey", "LOOSE_ENDS_STORE_KEY", [](Settings& s, std::string v) { s.storeKey = std::move(v); }},
    {"backendAddress", "LOOSE_ENDS_BACKEND_ADDRESS",
     [](Settings& s, std::string v) { s.backendAddress = std::move(v); }},
    {"messageKey", "LOOSE_ENDS_MESSAGE_KEY", [](Settings& s, std::string v) { s.messageKey = std::move(v); }},
    {"trustedCertificate", "LOOSE_ENDS_TRUSTED_CERTIFICATE",
     [](Settings& s, std::string v) { s.trustedCertificate = std::filesystem::path(std::move(v)); }},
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
    const auto entry =
        std::find_if(std::begin(kEntries), std::end(kEntries), [&](const Entry& e) { return e.name == name; });
    // Refusing unknown names brings a misspelt one to light instead of leaving its setting quietly
    // at the default.
    if (entry == std::end(kEntries)) throw SettingsError(path.string() + ": there is no setting \"" + name + "\"");
    if (!value.is_string()) throw SettingsError(path.string() + ": the setting \"" + name + "\" must be a text");
    entry->apply(settings, value.get<std::string>());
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
  // A relative XDG_CONFIG_HOME is passed over. With HOME=/home/a the result is
  // /home/a/.config/loose-ends/settings.json; with neither variable it lies under the working
  // directory.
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
  for (const Entry& entry : kEntries)
    if (auto value = environment(entry.variable)) entry.apply(settings, std::move(*value));
  // The check comes after the merge, so a bad key in the file does no harm when a variable
  // replaces it.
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
