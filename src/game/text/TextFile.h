// Reading the text and dialog files of the content folder. A malformed file raises TextFileError, whose message
// names the file and the entry at fault.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace game {

class TextFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The whole file as UTF-8 text without a leading byte-order mark; nothing when the file does not exist.
// A file that exists but cannot be read raises TextFileError.
std::optional<std::string> ReadTextFile(const std::filesystem::path& path, const std::string& fileName);

}  // namespace game
