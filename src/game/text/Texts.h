// The words of the game as every screen asks for them: one shared text store, made on the first lookup, replaced
// when a mission starts or the language changes, and dropped when the player leaves a mission. Labels of scene
// files look their keys up here too, once InstallTexts has run.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/text/LocalizationManager.h"

namespace game {

// What the store needs to know about the machine it runs on.
struct TextsSetup {
  std::filesystem::path content;  // the baked content folder, holding "texts/<code>/"
  std::string systemLanguage;     // the device's language by its English name ("French", "ChineseTraditional")
  std::string regionName;         // the device's region by its English name ("Malaysia")
};

// Sets where the texts come from and points every label's key lookup at the shared store. Run once at start-up.
void InstallTexts(TextsSetup setup);

// The shared store and its life.
namespace Texts {

// The current store, made with the text table of the stored language when there is none. A malformed text file
// raises TextFileError here, once: the store stays installed with what it read.
LocalizationManager& GetInstance();
// The current store, or none.
LocalizationManager* Instance();
// GetInstance for the lookups that must not stop a frame: a load error is logged, and the store that it left (keys
// show as themselves) is answered.
LocalizationManager* Get();
// A fresh store with the text table and the dialog script of `mission`, replacing the current one.
void Reload(std::string_view mission);
// A fresh store with the text table only, after a change of language.
void ReloadLocalizedText();
// Drops the store: the player left the mission.
void Drop();
// The language for this device when none is stored.
std::string GetDefaultLang();
// The language code in use: the stored "language", else the device's.
std::string CurrentLanguage();

}  // namespace Texts

namespace Tools {

// The words of `key` in the current language; the key itself when no table has it.
std::string GetString(std::string_view key);
std::string GetNaturalString(std::string_view key);
// The same with "{0}", "{1}" ... filled from `parameters`; a bad placeholder raises TextFormatError.
std::string GetString(std::string_view key, std::span<const std::string> parameters);
inline std::string GetString(std::string_view key, const std::vector<std::string>& parameters) {
  return GetString(key, std::span<const std::string>(parameters));
}

}  // namespace Tools

}  // namespace game
