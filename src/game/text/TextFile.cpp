/*
 * Reads a whole file into memory, keeping its bytes unchanged except for a leading byte-order
 * mark.
 */
#include "game/text/TextFile.h"

#include <fstream>
#include <sstream>
#include <string_view>

namespace game {

std::optional<std::string> ReadTextFile(const std::filesystem::path& path, const std::string& fileName) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // A file that fails to open leaves `in` failed without end-of-file, which raises the error; an
  // empty file passes and gives an empty text.
  if (!in && !in.eof()) throw TextFileError(fileName + ": cannot be read");
  std::string result = std::move(text).str();
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (result.starts_with(kByteOrderMark)) result.erase(0, kByteOrderMark.size());
  return result;
}

}  // namespace game
