// Standard Base64 (with "=" padding, no line breaks), the text form of every cipher text the game stores or sends.
// Decoding is strict, so that a damaged entry is noticed instead of read as other bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vosk::Base64 {

std::string Encode(std::string_view bytes);
// The bytes, or nothing when the text is not exactly standard padded Base64.
std::optional<std::string> Decode(std::string_view text);

}  // namespace vosk::Base64
