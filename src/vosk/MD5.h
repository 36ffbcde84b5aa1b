// The one digest of the game: MD5 as 32 lower-case hexadecimal digits. It names the saved game's entries and tags
// them against casual edits; it is no protection against anyone who has the game.
#pragma once

#include <string>
#include <string_view>

namespace vosk {

class MD5 {
 public:
  static std::string Hash(std::string_view input);
};

}  // namespace vosk
