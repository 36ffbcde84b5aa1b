// The loudspeaker that playtest gives the game: silent, it tells the watch of every clip started, for the transcript
// and so that a clip that does not exist fails the run.
#pragma once

#include <functional>
#include <string>

#include "engine/SoundDevice.h"

namespace playtest {

class RecordingSound final : public engine::SoundDevice {
 public:
  explicit RecordingSound(std::function<void(const std::string&)> played) : played_(std::move(played)) {}
  engine::VoiceId Play(const std::string& file, float, bool) override {
    played_(file);
    return ++last_;
  }
  void SetVolume(engine::VoiceId, float) override {}
  void SetPaused(engine::VoiceId, bool) override {}
  void Stop(engine::VoiceId) override {}

 private:
  std::function<void(const std::string&)> played_;
  engine::VoiceId last_ = 0;
};

}  // namespace playtest
