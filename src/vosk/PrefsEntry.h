// One entry of the saved game as it lies in the preference file. Its name is MD5(key + K), its value the AES text
// of the payload, ".", and a tag MD5(name + cipher + K), where K is the store key. So the file shows neither the
// game's keys nor its values, and an edited or copied entry reads as no value. This hides the saved game; it does
// not protect it: anyone with the game has K.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vosk {

// A store or message key that is not 16 ASCII characters.
class KeyError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

class PrefsEntry {
 public:
  // Why a stored value gave no payload.
  enum class Fault { WrongTag, Undecryptable };

  struct Stored {
    std::string name;
    std::string value;
  };

  // Throws KeyError unless `storeKey` is 16 printable ASCII characters; `what` names the setting in the message.
  explicit PrefsEntry(std::string storeKey, std::string_view what = "store key");

  // Throws KeyError unless `key` is 16 printable ASCII characters.
  static void CheckKey(std::string_view key, std::string_view what);

  std::string Hash(std::string_view text) const;
  Stored Write(std::string_view key, std::string_view payload) const;
  // The payload of the value stored under `name`, or why there is none.
  struct Read {
    std::optional<std::string> payload;
    std::optional<Fault> fault;
  };
  Read ReadValue(std::string_view name, std::string_view value) const;

 private:
  std::string key_;
};

}  // namespace vosk
