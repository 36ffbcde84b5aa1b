// The saved game of one data folder: the locked preference file under the store key of the settings. Opening it
// says plainly why it cannot be had (another copy plays from the folder, a bad setting) and gives nothing then.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "game/state/PrefsStore.h"

namespace app {

struct SavedGame {
  std::shared_ptr<game::PrefsStore> store;
  void BeginFrame() { store->File().BeginFrame(); }
  void EndFrame() { store->File().EndFrame(); }

  // Prints the reason to standard error when the folder cannot be used.
  static std::optional<SavedGame> Open(const std::filesystem::path& folder);
};

}  // namespace app
