// The loudspeaker as the engine sees it. Clips are files under the content folder; a voice is one playing clip.
// Game logic never depends on a device: with none, every call is accepted and nothing is heard.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

using VoiceId = uint32_t;

class SoundDevice {
 public:
  virtual ~SoundDevice() = default;
  // Starts a clip; long clips are streamed. Returns 0 when it cannot play.
  virtual VoiceId Play(const std::string& file, float volume, bool loop) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  virtual void SetPaused(VoiceId voice, bool paused) = 0;
  virtual void Stop(VoiceId voice) = 0;
  // Called once a frame, for streaming and to free finished voices.
  virtual void Update() {}
  // The clip's length in seconds, known without playing it; the game times one-shot sounds by it.
  virtual float Length(const std::string& file) {
    (void)file;
    return 1;
  }
};

class SilentSoundDevice final : public SoundDevice {
 public:
  VoiceId Play(const std::string&, float, bool) override { return ++last_; }
  void SetVolume(VoiceId, float) override {}
  void SetPaused(VoiceId, bool) override {}
  void Stop(VoiceId) override {}

 private:
  VoiceId last_ = 0;
};

}  // namespace engine
