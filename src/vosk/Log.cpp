/*
 * Filters diagnostic lines by an optional tag list, shared between threads under one mutex, and
 * passes them to spdlog's default logger.
 */
#include "vosk/Log.h"

#include <algorithm>
#include <mutex>

namespace vosk {

namespace {

std::mutex& EnabledLock() {
  static std::mutex lock;
  return lock;
}

std::optional<std::vector<LogTag>>& Enabled() {
  static std::optional<std::vector<LogTag>> enabled;
  return enabled;
}

}  // namespace

void Log::SetEnabled(std::optional<std::vector<LogTag>> tags) {
  const std::lock_guard guard(EnabledLock());
  Enabled() = std::move(tags);
}

bool Log::EnabledContains(LogTag tag) {
  if (tag == LogTag::TEST) return true;
  const std::lock_guard guard(EnabledLock());
  const auto& enabled = Enabled();
  return enabled && std::find(enabled->begin(), enabled->end(), tag) != enabled->end();
}

bool Log::Passes(LogTag tag) {
  {
    // The inner block frees the mutex before EnabledContains locks it again; std::mutex is not
    // recursive, so holding it would deadlock.
    const std::lock_guard guard(EnabledLock());
    if (!Enabled()) return true;
  }
  return EnabledContains(tag);
}

void Log::Write(spdlog::level::level_enum level, const std::string& line) {
  try {
    // The line goes in as an argument, so braces in its text are not read as format fields.
    spdlog::default_logger_raw()->log(level, "{}", line);
  } catch (...) {
    // A log that cannot be written must not stop the game.
  }
}

}  // namespace vosk
