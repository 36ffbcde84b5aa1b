// The player's settings for the client library, from one file in the config folder
// ($XDG_CONFIG_HOME/loose-ends/settings.json, else ~/.config/loose-ends/settings.json), each overridable by an
// environment variable. With no backend address the game plays wholly offline.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vosk {

// A settings file that is no JSON object, or a key of the wrong length; the message says which and where.
class SettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Settings {
  // The saved game's key. Saves stay readable only under the key they were written with, so it has a default.
  static constexpr std::string_view kDefaultStoreKey = "fixer.loose.ends";

  std::string storeKey{kDefaultStoreKey};
  std::optional<std::string> backendAddress;
  std::optional<std::string> messageKey;
  std::optional<std::filesystem::path> trustedCertificate;

  // Looks a variable up; an empty value counts as unset.
  using Environment = std::function<std::optional<std::string>(std::string_view)>;
  static Environment ProcessEnvironment();

  static std::filesystem::path FilePath(const Environment& environment);
  // The file at FilePath (none is fine), then the environment over it.
  static Settings Load(const Environment& environment);
};

}  // namespace vosk
