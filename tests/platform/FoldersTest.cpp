/*
 * The tests set up environment variables and real folders, then compare the paths and sizes that
 * Folders and WindowOptions return. They change HOME and the XDG variables for the whole process
 * and don't put them back. The content search runs on folders made under the test's temporary
 * directory.
 */
#include "platform/Folders.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Window.h"

namespace platform {
namespace {

TEST(FoldersTest, UserFoldersFollowXdgAndFallBackToHome) {
  setenv("HOME", "/home/player", 1);
  struct Case {
    const char* value;  // null: unset
    const char* expected;
  };
  // An empty or a relative value counts as unset, so three of the four cases end below HOME.
  for (const Case& c :
       {Case{"/srv/data", "/srv/data/loose-ends"}, Case{nullptr, "/home/player/.local/share/loose-ends"},
        Case{"", "/home/player/.local/share/loose-ends"},
        Case{"relative/dir", "/home/player/.local/share/loose-ends"}}) {
    if (c.value) {
      setenv("XDG_DATA_HOME", c.value, 1);
    } else {
      unsetenv("XDG_DATA_HOME");
    }
    EXPECT_EQ(Folders::UserFolder("XDG_DATA_HOME", ".local/share"), c.expected) << (c.value ? c.value : "unset");
  }
  unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(Folders::ForUser().config, "/home/player/.config/loose-ends");
}

TEST(FoldersTest, FindsTheContentOfABuildOrOfAnInstall) {
  const std::filesystem::path root = std::filesystem::path(::testing::TempDir()) / "folders-test";
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "build/content");
  std::filesystem::create_directories(root / "usr/share/loose-ends/content");
  std::filesystem::create_directories(root / "usr/bin");
  // The executables named here are never created: their paths alone lead to the content, beside
  // the program or in ../share/loose-ends.
  EXPECT_EQ(Folders::ContentFolder(root / "build/loose-ends"), root / "build/content");
  EXPECT_EQ(Folders::ContentFolder(root / "usr/bin/loose-ends"), root / "usr/share/loose-ends/content");
  EXPECT_FALSE(Folders::ContentFolder(root / "elsewhere/loose-ends"));
}

TEST(WindowOptionsTest, ParsesSizesAndRefusesAnythingElse) {
  EXPECT_EQ(WindowOptions::ParseSize("1280x720"), (engine::PixelSize{1280, 720}));
  // Each string breaks one rule, such as a missing side, a zero, a sign or trailing text.
  for (const char* wrong : {"1280", "x720", "1280x", "0x720", "12a0x720", "1280x720x3", "-5x5", ""}) {
    EXPECT_FALSE(WindowOptions::ParseSize(wrong)) << wrong;
  }
}

}  // namespace
}  // namespace platform
