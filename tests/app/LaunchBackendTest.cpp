// The game connects to a backend at launch only when the settings name one; by default it opens no socket.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "../vosk/TestPeer.h"
#include "../vosk/TestStore.h"
#include "app/Application.h"
#include "app/SavedGame.h"
#include "game/state/PrefsStore.h"
#include "game/state/Store.h"
#include "vosk/VoskInit.h"

namespace {

using namespace std::chrono_literals;

TEST(LaunchBackend, TheSettingsNameABackendOnlyWithAnAddressAndAKey) {
  // Each case builds a fresh SavedGame with a null store, so the answer rests on the settings and
  // the folder alone.
  const auto backend = [](std::optional<std::string> address, std::optional<std::string> key) {
    app::SavedGame saved{nullptr, {}, "/data/folder"};
    saved.settings.backendAddress = std::move(address);
    saved.settings.messageKey = std::move(key);
    return saved.Backend();
  };
  EXPECT_FALSE(backend(std::nullopt, std::nullopt));  // the default: offline
  EXPECT_FALSE(backend("https://example.org:3334", std::nullopt));
  // A key is present here, so it is the ftp scheme that gets the address refused.
  EXPECT_FALSE(backend("ftp://example.org:3334", "0123456789abcdef"));
  const auto setup = backend("https://example.org:3334", "0123456789abcdef");
  ASSERT_TRUE(setup);
  EXPECT_EQ(setup->url, "https://example.org:3334");
  EXPECT_EQ(setup->messageKey, "0123456789abcdef");
  EXPECT_EQ(setup->dataFolder, "/data/folder");
}

TEST(LaunchBackend, WithoutABackendTheGameHasNoClient) {
  app::Application game(app::Options{LOOSE_ENDS_CONTENT, std::make_shared<game::MemoryStore>(), 1, {}, {}, ""});
  // One frame runs before the check, so a client made during the first update would be noticed as
  // well as one made at construction.
  game.Frame(0.1, {});
  EXPECT_EQ(vosk::VoskInit::Instance(), nullptr);
}

TEST(LaunchBackend, WithABackendTheGameSignsInAtLaunchAndKeepsTheId) {
  // The peer is declared before the game and so outlives it: the client always has its server
  // until it is torn down.
  vosk::test::TestPeer peer;
  auto file = std::make_unique<vosk::test::MemoryPreferences>();
  auto store = std::make_shared<game::PrefsStore>(std::move(file), "fixer.loose.ends");
  vosk::VoskInit::Setup setup{peer.Address(), vosk::test::TestPeer::kKey, {}, nullptr, "/data/folder"};
  {
    // The game shares the store with the test, which reads the kept id from it after the game has
    // gone.
    app::Application game(app::Options{LOOSE_ENDS_CONTENT, store, 1, {}, {}, "", std::nullopt, setup});
    vosk::VoskInit* boot = vosk::VoskInit::Instance();
    ASSERT_NE(boot, nullptr);
    EXPECT_NE(game.World().Find("Vosk[0]"), nullptr);
    // Signing in goes over a real connection and takes wall time, so the loop plays frames with
    // short sleeps until it succeeds or the ceiling passes.
    const auto end = std::chrono::steady_clock::now() + 30s;  // a ceiling for a busy machine
    while (!boot->IsSigned() && std::chrono::steady_clock::now() < end) {
      game.Frame(1.0 / 30, {});
      std::this_thread::sleep_for(5ms);
    }
    ASSERT_TRUE(boot->IsSigned());
  }
  EXPECT_EQ(vosk::VoskInit::Instance(), nullptr);  // gone with the game
  // The store began empty, so the first message carries an empty id; the peer's answer, p1, is
  // what must then be stored.
  EXPECT_EQ(peer.Received()[0], vosk::Json::array({"sign/handid", ""}));
  EXPECT_EQ(store->VoskPrefs().GetAny<std::string>("hid:0:/data/folder", "hid", ""), "p1");
}

}  // namespace
