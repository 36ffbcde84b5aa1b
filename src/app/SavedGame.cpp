#include "app/SavedGame.h"

#include <csignal>
#include <cstdio>

#include "platform/PreferenceFile.h"
#include "vosk/Settings.h"

namespace app {

std::optional<SavedGame> SavedGame::Open(const std::filesystem::path& folder) {
  // A save that reaches the file size limit (ulimit -f) then fails as on a full disk, logged and tried again, instead
  // of the signal ending the game.
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    const vosk::Settings settings = vosk::Settings::Load(vosk::Settings::ProcessEnvironment());
    auto file = std::make_unique<platform::PreferenceFile>(folder);
    return SavedGame{std::make_shared<game::PrefsStore>(std::move(file), settings.storeKey), settings, folder};
  } catch (const std::exception& e) {
    std::fprintf(stderr, "loose-ends: %s\n", e.what());
    return std::nullopt;
  }
}

std::optional<vosk::VoskInit::Setup> SavedGame::Backend() const {
  if (!settings.backendAddress) return std::nullopt;
  if (!settings.messageKey) {
    std::fprintf(stderr, "loose-ends: the backend address needs a message key (messageKey); playing offline\n");
    return std::nullopt;
  }
  try {
    vosk::SocketIOConnection::Url::Parse(*settings.backendAddress);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "loose-ends: the backend address \"%s\" is unusable (%s); playing offline\n",
                 settings.backendAddress->c_str(), e.what());
    return std::nullopt;
  }
  vosk::LinkOptions link;
  link.trustedCertificate = settings.trustedCertificate;
  return vosk::VoskInit::Setup{*settings.backendAddress, *settings.messageKey, link,
                               store ? &store->VoskPrefs() : nullptr, folder};
}

}  // namespace app
