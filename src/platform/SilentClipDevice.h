// Silence that still knows how long each clip lasts, so that a game without a sound device (or a play script) times
// its one-shot sounds exactly as a game with one does.
#pragma once

#include <filesystem>

#include "engine/SoundDevice.h"
#include "platform/ClipLengths.h"

namespace platform {

class SilentClipDevice final : public engine::SoundDevice {
 public:
  explicit SilentClipDevice(std::filesystem::path contentFolder) : lengths_(std::move(contentFolder)) {}
  engine::VoiceId Play(const std::string&, float, bool) override { return ++last_; }
  void SetVolume(engine::VoiceId, float) override {}
  void SetPaused(engine::VoiceId, bool) override {}
  void Stop(engine::VoiceId) override {}
  float Length(const std::string& file) override { return lengths_.Of(file); }

 private:
  ClipLengths lengths_;
  engine::VoiceId last_ = 0;
};

}  // namespace platform
