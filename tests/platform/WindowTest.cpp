#include "platform/Window.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace platform {
namespace {

// With no screen to show it on, the window refuses to open and says how to play without one.
TEST(WindowTest, WithoutADisplayItSaysSoAndNamesThePlaytestCommand) {
  struct Case {
    const char* driver;  // null: SDL chooses
  };
  unsetenv("WAYLAND_DISPLAY");
  setenv("DISPLAY", ":9999", 1);
  for (const Case c : {Case{"offscreen"}, Case{"dummy"}, Case{nullptr}}) {
    if (c.driver) {
      setenv("SDL_VIDEODRIVER", c.driver, 1);
    } else {
      unsetenv("SDL_VIDEODRIVER");
    }
    try {
      Window window(WindowOptions{});
      ADD_FAILURE() << "a window opened with " << (c.driver ? c.driver : "SDL's choice");
    } catch (const WindowError& error) {
      EXPECT_NE(std::string(error.what()).find("build/playtest --shots DIR"), std::string::npos) << error.what();
    }
  }
  unsetenv("SDL_VIDEODRIVER");
}

}  // namespace
}  // namespace platform
