// The faults that fail every run whatever its script says: an error the game logs (an exception that ended a step,
// handler or routine, a call nothing answers, a component, template or scene that does not exist), a text key shown
// for want of a text, a picture or clip that does not exist, a label whose text overflows its box. It also gathers
// the transcript: every text the player is shown and every clip that is played.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/Application.h"
#include "engine/Handle.h"

namespace spdlog {
class logger;
}

namespace playtest {

class FailureWatch {
 public:
  explicit FailureWatch(std::filesystem::path content);
  FailureWatch(const FailureWatch&) = delete;
  FailureWatch& operator=(const FailureWatch&) = delete;
  ~FailureWatch();

  // Looks at what the frame left on screen.
  void AfterFrame(app::Application& game);
  // A clip the game started.
  void ClipPlayed(const std::string& file);
  // A fresh game: what was on screen before is forgotten.
  void Relaunched();

  // What went wrong, and what the player saw and heard, since the last call.
  std::vector<std::string> TakeFaults();
  // The faults found since the last look, kept for TakeFaults: a long run tells them as they come.
  std::vector<std::string> NewFaults();
  std::vector<std::string> TakeTranscript();

 private:
  class LogSink;
  void Fault(std::string what);
  bool ContentExists(const std::string& file);

  std::filesystem::path content_;
  std::shared_ptr<LogSink> sink_;
  std::shared_ptr<spdlog::logger> previousLogger_;
  std::vector<std::string> faults_;
  size_t told_ = 0;  // of faults_, those NewFaults has given
  std::vector<std::string> transcript_;
  std::map<std::string, bool> exists_;
  std::map<const void*, std::string> shown_;                // each label's last text, by label
  std::set<std::pair<std::string, std::string>> reported_;  // object and fault, so a standing fault is told once
};

}  // namespace playtest
