#include "app/SavedGame.h"

#include <cstdio>

#include "platform/PreferenceFile.h"
#include "vosk/Settings.h"

namespace app {

std::optional<SavedGame> SavedGame::Open(const std::filesystem::path& folder) {
  try {
    const vosk::Settings settings = vosk::Settings::Load(vosk::Settings::ProcessEnvironment());
    auto file = std::make_unique<platform::PreferenceFile>(folder);
    return SavedGame{std::make_shared<game::PrefsStore>(std::move(file), settings.storeKey)};
  } catch (const std::exception& e) {
    std::fprintf(stderr, "loose-ends: %s\n", e.what());
    return std::nullopt;
  }
}

}  // namespace app
