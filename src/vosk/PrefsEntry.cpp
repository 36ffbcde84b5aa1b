/*
 * Encodes and decodes single entries with one key that serves both the hashes and the cipher.
 * Write takes the plain key and derives the name, while ReadValue expects the name already hashed
 * and checks the tag before it decrypts.
 */
#include "vosk/PrefsEntry.h"

#include <algorithm>

#include "vosk/AES.h"
#include "vosk/MD5.h"

namespace vosk {

PrefsEntry::PrefsEntry(std::string storeKey, std::string_view what) : key_(std::move(storeKey)) {
  CheckKey(key_, what);
}

void PrefsEntry::CheckKey(std::string_view key, std::string_view what) {
  if (key.size() != 16)
    throw KeyError("the " + std::string(what) + " must be 16 characters long, not " + std::to_string(key.size()));
  // The range from space to tilde shuts out control characters and the bytes of non-ASCII text.
  if (!std::all_of(key.begin(), key.end(), [](char c) { return c >= ' ' && c <= '~'; }))
    throw KeyError("the " + std::string(what) + " must be plain ASCII characters");
}

std::string PrefsEntry::Hash(std::string_view text) const {
  return MD5::Hash(std::string(text) + key_);
}

PrefsEntry::Stored PrefsEntry::Write(std::string_view key, std::string_view payload) const {
  std::string name = Hash(key);
  const std::string cipher = AES::Encrypt(payload, key_);
  // The tag covers the name too, so a value moved under another name fails the check.
  std::string tag = Hash(name + cipher);
  return {std::move(name), cipher + "." + tag};
}

PrefsEntry::Read PrefsEntry::ReadValue(std::string_view name, std::string_view value) const {
  const std::size_t dot = value.find('.');
  if (dot == std::string_view::npos) return {std::nullopt, Fault::WrongTag};
  const std::string_view cipher = value.substr(0, dot);
  // The tag ends at a further dot or at the end of the value: "c.t.x" gives "t".
  const std::string_view tag = value.substr(dot + 1, value.find('.', dot + 1) - dot - 1);
  if (tag != Hash(std::string(name) + std::string(cipher))) return {std::nullopt, Fault::WrongTag};
  try {
    return {AES::Decrypt(cipher, key_), std::nullopt};
  } catch (const CipherError&) {
    return {std::nullopt, Fault::Undecryptable};
  }
}

}  // namespace vosk
