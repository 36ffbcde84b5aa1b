// The files of one bake, written under temporary names and renamed into place only when all are written, so that a
// failed bake leaves the content folder as it was.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace bake {

class OutputFiles {
 public:
  explicit OutputFiles(std::filesystem::path root) : root_(std::move(root)) {}
  OutputFiles(const OutputFiles&) = delete;
  OutputFiles& operator=(const OutputFiles&) = delete;
  ~OutputFiles();  // removes what was not committed

  // `relative` is below the root; throws std::runtime_error when the disk refuses.
  void Write(const std::filesystem::path& relative, std::string_view bytes);
  void Commit();
  // After a commit: removes files of `folder` (below the root) that this bake did not write, left by an earlier one.
  void RemoveOthersIn(const std::filesystem::path& folder) const;

 private:
  struct File {
    std::filesystem::path temporary, final;
  };
  std::filesystem::path root_;
  std::vector<File> files_;
  bool committed_ = false;
};

}  // namespace bake
