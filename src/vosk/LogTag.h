// The subjects of the client library's diagnostic lines, in the order their numbers are known by.
#pragma once

#include <array>
#include <string_view>

#include "vosk/Record.h"

namespace vosk {

enum class LogTag {
  REDIS,
  AUTH,
  NET,
  MSG,
  PREFS,
  RULES,
  REWARDS,
  AI,
  UI,
  TEST,
  SFX,
  EVENTS,
  AWAY,
  SOCIAL,
  ROUTER,
  QUEUE,
  LOBBY,
  PACK,
  LIVE,
};

template <>
struct EnumNames<LogTag> {
  static constexpr std::array<std::string_view, 19> names = {
      "REDIS", "AUTH",   "NET",  "MSG",    "PREFS",  "RULES", "REWARDS", "AI",   "UI",  "TEST",
      "SFX",   "EVENTS", "AWAY", "SOCIAL", "ROUTER", "QUEUE", "LOBBY",   "PACK", "LIVE"};
};

}  // namespace vosk
