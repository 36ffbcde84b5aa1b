// A scratch content folder for the text tests: files written into it vanish with it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace game::test {

class ScratchFolder {
 public:
  // The random number keeps tests that run at the same time out of each other's folders.
  ScratchFolder()
      : path_(std::filesystem::path(testing::TempDir()) / ("texts-" + std::to_string(std::random_device{}()))) {
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    // With an error code remove_all reports a failure instead of throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

  std::filesystem::path Write(const std::string& relative, const std::string& text) const {
    const std::filesystem::path file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    // Binary mode keeps line ends and byte order marks as given. The temporary stream closes with
    // this statement, so the file is complete on return.
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }

 private:
  std::filesystem::path path_;
};

inline const std::filesystem::path kFixture = std::filesystem::path(LOOSE_ENDS_TEST_DATA) / "texts" / "content";

}  // namespace game::test
