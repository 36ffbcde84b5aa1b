/*
 * Computes the digest through OpenSSL's EVP interface and spells it out in hexadecimal.
 */
#include "vosk/MD5.h"

#include <openssl/evp.h>

#include <array>
#include <stdexcept>

namespace vosk {

std::string MD5::Hash(std::string_view input) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int size = 0;
  if (EVP_Digest(input.data(), input.size(), digest.data(), &size, EVP_md5(), nullptr) != 1)
    throw std::runtime_error("MD5 is not available");
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(2 * size);
  for (unsigned int i = 0; i < size; ++i) {
    // The high half of the byte comes first: 0x3f gives "3f", and MD5's 16 bytes give 32 digits.
    out += kHex[digest[i] >> 4];
    out += kHex[digest[i] & 15];
  }
  return out;
}

}  // namespace vosk
