// The client library's diagnostic lines: "[TAG] value / value / ...", written to the game's log. Texts go in as
// they are, other values as compact JSON, an absent value as NULL; a value that cannot be written is left out, so
// logging never fails. Safe from any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <spdlog/spdlog.h>

#include "vosk/LogTag.h"
#include "vosk/SimpleCast.h"

namespace vosk {

class Log {
 public:
  template <class... V>
  static void Info(LogTag tag, const V&... values) {
    if (Passes(tag)) Write(spdlog::level::info, Chunks(tag, values...));
  }
  template <class... V>
  static void Warning(LogTag tag, const V&... values) {
    if (Passes(tag)) Write(spdlog::level::warn, Chunks(tag, values...));
  }
  template <class... V>
  static void Error(LogTag tag, const V&... values) {
    Write(spdlog::level::err, Chunks(tag, values...));
  }
  template <class... V>
  static void Test(const V&... values) {
    Info(LogTag::TEST, values...);
  }
  template <class... V>
  static void TestShout(const V&... values) {
    Info(LogTag::TEST, ">>> >> >", values...);
  }

  template <class... V>
  static std::string Chunks(LogTag tag, const V&... values) {
    std::string line = "[" + std::string(EnumName(tag)) + "] ";
    bool first = true;
    [[maybe_unused]] const auto append = [&](std::optional<std::string> text) {
      if (!text) return;
      if (!first) line += " / ";
      line += *text;
      first = false;
    };
    (append(Text(values)), ...);
    return line;
  }

  // Information and warning lines pass only for the tags given (and TEST); with nothing set, every line passes.
  static void SetEnabled(std::optional<std::vector<LogTag>> tags);
  static bool EnabledContains(LogTag tag);

 private:
  static bool Passes(LogTag tag);
  static void Write(spdlog::level::level_enum level, const std::string& line);

  template <class V>
  static std::optional<std::string> Text(const V& value) {
    try {
      if constexpr (std::is_same_v<V, std::nullptr_t>) {
        return "NULL";
      } else if constexpr (std::is_pointer_v<V> && std::is_convertible_v<V, const char*>) {
        return value ? std::string(value) : std::string("NULL");
      } else if constexpr (std::is_convertible_v<const V&, std::string_view>) {
        return std::string(std::string_view(value));
      } else {
        const auto node = SimpleCast::ToNode(value);
        return node ? DumpJson(*node) : std::string("NULL");
      }
    } catch (...) {
      return std::nullopt;
    }
  }
};

}  // namespace vosk
