/*
 * Encrypts text to Base64 and decrypts it back through OpenSSL's EVP cipher calls. Encrypt and
 * Decrypt share Run, which works in either direction, and the key's length picks the AES variant.
 * A bad key, bad text or a failed cipher call is thrown as a CipherError.
 */
#include "vosk/AES.h"

#include <openssl/evp.h>

#include <memory>
#include <optional>

#include "vosk/Base64.h"
#include "vosk/Utf8.h"

namespace vosk {

namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const EVP_CIPHER* CipherFor(std::string_view key) {
  switch (key.size()) {
    case 16:
      return EVP_aes_128_ecb();
    case 24:
      return EVP_aes_192_ecb();
    case 32:
      return EVP_aes_256_ecb();
    default:
      throw CipherError("an AES key must be 16, 24 or 32 bytes, not " + std::to_string(key.size()));
  }
}

std::string Run(std::string_view in, std::string_view key, bool encrypt) {
  CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  const auto* k = reinterpret_cast<const unsigned char*>(key.data());
  if (!context || EVP_CipherInit_ex(context.get(), CipherFor(key), nullptr, k, nullptr, encrypt ? 1 : 0) != 1)
    throw CipherError("the cipher could not be set up");
  // Padding adds 1 to 16 bytes: 5 bytes become 16, and 16 become 32.
  std::string out(in.size() + 16, '\0');
  auto* o = reinterpret_cast<unsigned char*>(out.data());
  int n = 0;
  int last = 0;
  if (EVP_CipherUpdate(context.get(), o, &n, reinterpret_cast<const unsigned char*>(in.data()),
                       static_cast<int>(in.size())) != 1 ||
      EVP_CipherFinal_ex(context.get(), o + n, &last) != 1)
    throw CipherError(encrypt ? "encryption failed" : "the cipher text has a wrong key or bad padding");
  // The two calls report the real length, which after unpadding is less than the buffer.
  out.resize(static_cast<std::size_t>(n + last));
  return out;
}

}  // namespace

std::string AES::Encrypt(std::string_view toEncrypt, std::string_view password) {
  return Base64::Encode(Run(toEncrypt, password, true));
}

std::string AES::Decrypt(std::string_view toDecrypt, std::string_view password) {
  // Called for its throw alone, so a wrong key length is reported before any fault in the text.
  CipherFor(password);
  const std::optional<std::string> bytes = Base64::Decode(toDecrypt);
  if (!bytes) throw CipherError("the cipher text is no Base64");
  // Padding makes even an empty text one full block, so no bytes at all is a fault too.
  if (bytes->empty() || bytes->size() % 16 != 0) throw CipherError("the cipher text is no whole number of blocks");
  return Utf8::Repair(Run(*bytes, password, false));
}

}  // namespace vosk
