// One backend message on the wire: the JSON array [path, values...], written compactly, encrypted with AES-128-ECB
// under the 16-character message key and sent as Base64. A reply repeats its request's path. The cipher hides the
// traffic from a casual look; with a key that every copy of the game shares it protects nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "vosk/Json.h"

namespace vosk {

struct RouteMessage {
  // What an incoming text held: the values, or the kind of fault alone (never its text, which may be private).
  struct Decoded {
    std::optional<Json> values;
    std::string failure;
  };

  static std::string Encode(const Json& message, std::string_view key);
  static Decoded Decode(std::string_view text, std::string_view key);

  // The route: the path up to its first "#".
  static std::string RouteOf(std::string_view path);
  // The route as the log may show it: the player id, the only credential, is written "***".
  static std::string Masked(std::string_view route, std::string_view playerId = {});
  // A plain pattern match: "*" stands for any run of characters, "/" included; everything else for itself.
  static bool Matches(std::string_view pattern, std::string_view route);
};

}  // namespace vosk
