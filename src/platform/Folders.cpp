/*
 * Works out the data, config and content paths from the environment and the program's own
 * location, without creating anything on disk.
 */
#include "platform/Folders.h"

#include <cstdlib>
#include <system_error>

namespace platform {

namespace {

constexpr const char* kGame = "loose-ends";

std::filesystem::path Home() {
  const char* home = std::getenv("HOME");
  // An unset or empty HOME falls back to the working folder.
  return home && *home ? std::filesystem::path(home) : std::filesystem::current_path();
}

}  // namespace

std::filesystem::path Folders::UserFolder(const char* variable, const std::filesystem::path& fallback) {
  // An XDG variable that is empty or relative is to be ignored.
  const char* value = std::getenv(variable);
  // A value of /srv/d gives /srv/d/loose-ends, while a relative one is passed over.
  if (value && *value && std::filesystem::path(value).is_absolute()) return std::filesystem::path(value) / kGame;
  return Home() / fallback / kGame;
}

std::optional<std::filesystem::path> Folders::ContentFolder(const std::filesystem::path& exe) {
  const std::filesystem::path folder = exe.parent_path();
  for (const std::filesystem::path& candidate : {folder / "content", folder / ".." / "share" / kGame / "content"}) {
    // With an error code, a candidate that cannot be examined counts as absent instead of
    // throwing.
    std::error_code error;
    if (std::filesystem::is_directory(candidate, error)) return std::filesystem::weakly_canonical(candidate, error);
  }
  return std::nullopt;
}

Folders Folders::ForUser() {
  std::error_code error;
  // If the link cannot be read, exe is empty and the content folder is sought relative to the
  // working folder.
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  Folders folders;
  folders.data = UserFolder("XDG_DATA_HOME", ".local/share");
  folders.config = UserFolder("XDG_CONFIG_HOME", ".config");
  folders.content = ContentFolder(exe).value_or(exe.parent_path() / "content");
  return folders;
}

}  // namespace platform
