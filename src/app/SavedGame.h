// The saved game of one data folder: the locked preference file under the store key of the settings. Opening it
// says plainly why it cannot be had (another copy plays from the folder, a bad setting) and gives nothing then.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "game/state/PrefsStore.h"
#include "vosk/Settings.h"
#include "vosk/VoskInit.h"

namespace app {

struct SavedGame {
  std::shared_ptr<game::PrefsStore> store;
  vosk::Settings settings;
  std::filesystem::path folder;
  void BeginFrame() { store->File().BeginFrame(); }
  void EndFrame() { store->File().EndFrame(); }

  // Prints the reason to standard error when the folder cannot be used.
  static std::optional<SavedGame> Open(const std::filesystem::path& folder);

  // The backend the settings name, with this saved game for its player id; none when they name no address. An
  // address without a message key, or one that is no http or https address, is reported and left out.
  std::optional<vosk::VoskInit::Setup> Backend() const;
};

}  // namespace app
