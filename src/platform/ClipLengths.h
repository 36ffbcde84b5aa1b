// How long each clip lasts, read once from its file without playing it.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace platform {

class ClipLengths {
 public:
  explicit ClipLengths(std::filesystem::path contentFolder) : contentFolder_(std::move(contentFolder)) {}
  // Seconds; 0 for a clip that cannot be read.
  float Of(const std::string& file);

 private:
  std::filesystem::path contentFolder_;
  std::map<std::string, float> lengths_;
};

}  // namespace platform
