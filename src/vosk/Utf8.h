// Keeps texts that came out of a cipher or a file valid UTF-8, so that the JSON layer never sees broken bytes.
#pragma once

#include <string>
#include <string_view>

namespace vosk::Utf8 {

// The text with every invalid byte sequence replaced by U+FFFD.
std::string Repair(std::string_view bytes);

}  // namespace vosk::Utf8
