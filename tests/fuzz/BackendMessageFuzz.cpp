// Incoming backend messages: any text from the socket is decoded, and its route read and matched, without a crash.
#include <string_view>

#include <spdlog/spdlog.h>

#include "FuzzTarget.h"
#include "vosk/AES.h"
#include "vosk/RouteMessage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (spdlog::set_level(spdlog::level::off), true);  // a log line an input is slow
  (void)quiet;
  static constexpr std::string_view kKey = "0123456789abcdef";
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const vosk::RouteMessage::Decoded decoded = vosk::RouteMessage::Decode(text, kKey);
  if (decoded.values && decoded.values->is_array() && !decoded.values->empty() && (*decoded.values)[0].is_string()) {
    const std::string route = vosk::RouteMessage::RouteOf((*decoded.values)[0].get<std::string>());
    (void)vosk::RouteMessage::Masked(route, "player");
    (void)vosk::RouteMessage::Matches("mission/*/state", route);
  }
  // The plain text as a route and a pattern too: both come from the wire.
  (void)vosk::RouteMessage::Matches(text, "mission/construction/state");
  (void)vosk::RouteMessage::Masked(vosk::RouteMessage::RouteOf(text), "player");
  // A valid cipher text around the same bytes, so that the fuzzer reaches the JSON behind the cipher.
  (void)vosk::RouteMessage::Decode(vosk::AES::Encrypt(text, kKey), kKey);
  return 0;
}
