// The one cipher of the game: AES in ECB mode with PKCS#7 padding and no initialisation vector, text in and Base64
// text out. The saved game's entries and the backend's messages are encrypted with it. It hides data from a casual
// look; it does not protect it (equal blocks give equal cipher blocks, and the key ships with the game).
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace vosk {

// A cipher text that is no Base64, no whole number of blocks or has bad padding, or a key of the wrong length.
class CipherError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class AES {
 public:
  // The key's UTF-8 bytes are the AES key as they are: 16, 24 or 32 of them.
  static std::string Encrypt(std::string_view toEncrypt, std::string_view password);
  // Invalid UTF-8 in the plain text comes back as U+FFFD; it is no failure.
  static std::string Decrypt(std::string_view toDecrypt, std::string_view password);
};

}  // namespace vosk
