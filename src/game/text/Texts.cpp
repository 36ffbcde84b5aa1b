#include "game/text/Texts.h"

#include <memory>

#include <spdlog/spdlog.h>

#include "engine/Label.h"
#include "engine/Object.h"
#include "game/Constants.h"
#include "game/Game.h"
#include "game/state/Tools.h"
#include "game/text/Languages.h"
#include "game/text/TextFile.h"

namespace game {

namespace {

struct SharedStore {
  TextsSetup setup;
  std::unique_ptr<LocalizationManager> instance;
};

SharedStore& Shared() {
  static SharedStore shared;
  return shared;
}

// Every label is drawn as its language wants it from the moment a store of that language is made, the room's open
// labels too: the CJK faces of its region, never bold in Korean, Chinese or Japanese.
void ApplyLanguage(const std::string& language) {
  const bool cjk = IsCjkLanguage(language);
  engine::Label::SetStyleRule(cjk ? engine::Label::StyleRule([](engine::TextStyle& style) { style.bold = false; })
                                  : engine::Label::StyleRule());
  if (Game::Exists()) Game::Current().World().Text().SetLanguage(ScriptTag(language));
}

// Installs a new store before loading into it, so that a malformed file leaves a store that answers with keys.
LocalizationManager& Replace(const std::string& language) {
  SharedStore& shared = Shared();
  shared.instance = std::make_unique<LocalizationManager>(shared.setup.content);
  ApplyLanguage(language);
  return *shared.instance;
}

}  // namespace

void InstallTexts(TextsSetup setup) {
  Shared().setup = std::move(setup);
  Shared().instance.reset();
  engine::Label::SetLookup([](const std::string& key) { return Tools::GetString(key); });
}

namespace Texts {

std::string GetDefaultLang() {
  const TextsSetup& setup = Shared().setup;
  return std::string(DefaultLanguage(setup.systemLanguage, setup.regionName));
}

std::string CurrentLanguage() {
  const std::string def = GetDefaultLang();
  return Game::Exists() ? Tools::GetPrefGlobalString(PREFS_LANGUAGE, def) : def;
}

LocalizationManager& GetInstance() {
  const std::string language = CurrentLanguage();
  if (LocalizationManager* store = Instance()) return *store;
  LocalizationManager& store = Replace(language);
  store.LoadLocalizedText(language);
  return store;
}

LocalizationManager* Instance() {
  return Shared().instance.get();
}

void Reload(std::string_view mission) {
  const std::string language = CurrentLanguage();
  LocalizationManager& store = Replace(language);
  store.LoadLocalizedText(language);
  store.LoadLocalizedJsonDialogs(language, mission);
}

void ReloadLocalizedText() {
  const std::string language = CurrentLanguage();
  Replace(language).LoadLocalizedText(language);
  // What is on screen already, the kept objects too, reads its keys again in the new language.
  if (!Game::Exists()) return;
  Game::Current().World().ForEachActive([](engine::Object& object) {
    engine::Label* label = object.Get<engine::Label>();
    if (label && !label->Key().empty()) label->SetKey(label->Key());
  });
}

LocalizationManager* Get() {
  try {
    return &GetInstance();
  } catch (const TextFileError& error) {
    spdlog::error("{}", error.what());
    return Instance();
  }
}

void Drop() {
  Shared().instance.reset();
}

}  // namespace Texts

namespace Tools {

std::string GetString(std::string_view key) {
  const LocalizationManager* store = Texts::Get();
  return store ? store->GetLocalizedValue(std::string(key)) : std::string(key);
}

std::string GetNaturalString(std::string_view key) {
  return GetString(key);
}

std::string GetString(std::string_view key, std::span<const std::string> parameters) {
  const LocalizationManager* store = Texts::Get();
  return store ? store->GetLocalizedValue(std::string(key), parameters) : std::string(key);
}

}  // namespace Tools

}  // namespace game
