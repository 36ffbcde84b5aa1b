// The game's loudspeaker: many clips at once (effects, voices, two music tracks crossing), short ones kept in memory
// and long ones streamed a little ahead. Without a sound device the game plays on in silence.
#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/SoundDevice.h"
#include "platform/ClipLengths.h"
#include "platform/OggClip.h"

namespace platform {

class OpenAlSoundDevice final : public engine::SoundDevice {
 public:
  static constexpr size_t kMaxVoices = 64;
  static constexpr double kWholeClipSeconds = 3;  // clips up to this long are decoded whole and kept

  // The system's default output, or a silent device (and one log line) when there is none.
  static std::unique_ptr<engine::SoundDevice> Open(const std::filesystem::path& contentFolder);
  ~OpenAlSoundDevice() override;

  engine::VoiceId Play(const std::string& file, float volume, bool loop) override;
  void SetVolume(engine::VoiceId voice, float volume) override;
  void SetPaused(engine::VoiceId voice, bool paused) override;
  void Stop(engine::VoiceId voice) override;
  void Update() override;
  float Length(const std::string& file) override;

  size_t Playing() const { return voices_.size(); }
  bool Streaming(engine::VoiceId voice) const;

 private:
  struct DeviceCloser {
    void operator()(ALCdevice* device) const { alcCloseDevice(device); }
  };
  struct ContextCloser {
    void operator()(ALCcontext* context) const;
  };
  struct Stream {
    std::unique_ptr<OggClip> clip;
    std::array<ALuint, 4> buffers{};
    bool ended = false;
  };
  struct Voice {
    ALuint source = 0;
    std::unique_ptr<Stream> stream;  // null for a clip held whole
    bool loop = false;
    bool paused = false;
  };

  OpenAlSoundDevice(std::unique_ptr<ALCdevice, DeviceCloser> device, std::unique_ptr<ALCcontext, ContextCloser> context,
                    std::filesystem::path contentFolder);
  ALuint WholeClip(const std::string& file, OggClip& clip);
  bool Fill(Stream& stream, ALuint buffer, bool loop);
  void Feed(Voice& voice);
  bool Finished(Voice& voice);
  void Free(Voice& voice);
  ALuint Source();

  std::unique_ptr<ALCdevice, DeviceCloser> device_;
  std::unique_ptr<ALCcontext, ContextCloser> context_;
  std::filesystem::path contentFolder_;
  ClipLengths lengths_;
  std::map<std::string, ALuint> clips_;
  std::map<engine::VoiceId, Voice> voices_;
  std::vector<ALuint> idleSources_;
  std::vector<char> scratch_;
  engine::VoiceId lastVoice_ = 0;
};

}  // namespace platform
