// Where the game keeps things: the player's saved state and settings in the user's own folders, and the game's
// content next to the program, so that it starts from any working folder.
#pragma once

#include <filesystem>
#include <optional>

namespace platform {

struct Folders {
  std::filesystem::path data;     // $XDG_DATA_HOME/loose-ends, or ~/.local/share/loose-ends
  std::filesystem::path config;   // $XDG_CONFIG_HOME/loose-ends, or ~/.config/loose-ends
  std::filesystem::path content;  // <program folder>/content, or <program folder>/../share/loose-ends/content

  // The folders of this user and this program. The user's folders are not made here; the content one may be
  // missing, which ContentFolder's caller reports.
  static Folders ForUser();
  // The content folder for a program at exe: the build's or the installed one, the first that exists.
  static std::optional<std::filesystem::path> ContentFolder(const std::filesystem::path& exe);
  // The user folder for one kind: the XDG variable's value if absolute, else home/fallback, then "loose-ends".
  static std::filesystem::path UserFolder(const char* variable, const std::filesystem::path& fallback);
};

}  // namespace platform
