// Test helpers: an in-memory preference store and a capture of the log lines written meanwhile.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include "engine/PreferenceStore.h"

namespace vosk::test {

// Keeps the entries in a plain map that dies with the object and leaves its members public, so a
// test can read what was stored and how often it was saved. Get returns nullopt for a missing
// name, while a stored empty string comes back as a value.
class MemoryPreferences final : public engine::PreferenceStore {
 public:
  bool Has(std::string_view name) const override { return entries.contains(std::string(name)); }
  std::optional<std::string> Get(std::string_view name) const override {
    const auto it = entries.find(std::string(name));
    if (it == entries.end()) return std::nullopt;
    return it->second;
  }
  void Set(std::string_view name, std::string_view value) override {
    entries[std::string(name)] = value;
    // Appended on each write, overwrites included, and left alone by both deletes: setting "a"
    // twice leaves one entry but two names here.
    order.emplace_back(name);
  }
  void Delete(std::string_view name) override { entries.erase(std::string(name)); }
  void DeleteAll() override { entries.clear(); }
  void Save() override { ++saves; }
  void BeginFrame() override {}
  void EndFrame() override {}

  std::map<std::string, std::string> entries;
  std::vector<std::string> order;  // names in the order they were written
  int saves = 0;
};

class LogCapture {
 public:
  explicit LogCapture(std::size_t lines = 64) : sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(lines)) {
    // Level first, then the message, with no time stamp, so tests can compare whole lines.
    sink_->set_pattern("%l %v");
    spdlog::default_logger()->sinks().push_back(sink_);
  }
  // Takes off the last sink, so captures must end in reverse order of their making, with no other
  // sink added in between.
  ~LogCapture() { spdlog::default_logger()->sinks().pop_back(); }
  // The lines as "level text", without their line ends.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines = sink_->last_formatted();
    for (std::string& line : lines)
      while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    return lines;
  }

 private:
  std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
};

}  // namespace vosk::test
