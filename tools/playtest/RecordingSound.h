// The loudspeaker that playtest gives the game: silent, it tells the watch of every clip started, for the transcript
// and so that a clip that does not exist fails the run. It times clips by their real lengths, as a device would.
#pragma once

#include <functional>
#include <string>

#include "engine/SoundDevice.h"
#include "platform/ClipLengths.h"

namespace playtest {

class RecordingSound final : public engine::SoundDevice {
 public:
  RecordingSound(std::filesystem::path content, std::function<void(const std::string&)> played)
      : lengths_(std::move(content)), played_(std::move(played)) {}
  engine::VoiceId Play(const std::string& file, float, bool) override {
    played_(file);
    return ++last_;
  }
  void SetVolume(engine::VoiceId, float) override {}
  void SetPaused(engine::VoiceId, bool) override {}
  void Stop(engine::VoiceId) override {}
  float Length(const std::string& file) override { return lengths_.Of(file); }

 private:
  platform::ClipLengths lengths_;
  std::function<void(const std::string&)> played_;
  engine::VoiceId last_ = 0;
};

}  // namespace playtest
