// The scene a launch opens on: the splash once, on the very first launch, and the menu itself on every later one, so
// that a later launch never draws a frame of the splash.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Application.h"

namespace app {
namespace {

constexpr double kFrame = 1.0 / 30;

TEST(StartSceneTest, OnlyTheFirstLaunchOpensOnTheSplashAndLaterOnesOnTheMenu) {
  const auto store = std::make_shared<game::MemoryStore>();
  {
    Application game(Options{LOOSE_ENDS_CONTENT, store, 1, {}, {}, ""});
    EXPECT_EQ(game.StartScene(), "Splash");
    game.Frame(kFrame, {});
    EXPECT_EQ(game.World().SceneName(), "Splash");
    for (int i = 0; i < 60 && game.World().SceneName() != "Menu"; ++i) game.Frame(kFrame, {});
    EXPECT_EQ(game.World().SceneName(), "Menu");
  }
  for (int launch = 2; launch <= 3; ++launch) {
    Application game(Options{LOOSE_ENDS_CONTENT, store, 1, {}, {}, ""});
    EXPECT_EQ(game.StartScene(), "Menu") << "launch " << launch;
    game.Frame(kFrame, {});
    EXPECT_EQ(game.World().SceneName(), "Menu") << "launch " << launch;
  }
}

}  // namespace
}  // namespace app
