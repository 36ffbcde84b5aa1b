#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/SavedGame.h"
#include "platform/PreferenceFile.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// In a child, since the limit and the signal's handling belong to the whole process: 0 when the save that passes
// the file size limit failed and play went on, 1 when it claimed success.
int SaveOverTheFileSizeLimit(const fs::path& folder) {
  auto saved = SavedGame::Open(folder);
  if (!saved) return 2;
  const rlimit limit{4096, 4096};
  if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 3;
  auto& file = dynamic_cast<platform::PreferenceFile&>(saved->store->File());
  file.Set("big", std::string(10000, 'x'));
  file.Save();
  return file.SaveFailed() ? 0 : 1;
}

TEST(SavedGameTest, ASaveOverTheFileSizeLimitFailsLikeAFullDiskAndKeepsTheLastSave) {
  const fs::path folder = fs::temp_directory_path() / ("saved-game-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  {
    platform::PreferenceFile file(folder);
    file.Set("kept", "old");
    file.Save();
  }
  const pid_t child = ::fork();
  if (child == 0) ::_exit(SaveOverTheFileSizeLimit(folder));
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "the game ended on signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  const platform::PreferenceFile reopened(folder);
  EXPECT_EQ(reopened.Get("kept"), "old");
  EXPECT_FALSE(reopened.Has("big"));
  fs::remove_all(folder);
}

}  // namespace
}  // namespace app
