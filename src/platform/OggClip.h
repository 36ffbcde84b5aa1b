// A sound clip in an .ogg file, read whole or a piece at a time as 16-bit samples, and its length without any
// sound device (the engine times one-shots by it).
#pragma once

#include <vorbis/vorbisfile.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>

namespace platform {

class OggClip {
 public:
  // Null, with the reason logged, when the file is missing or not Ogg Vorbis.
  static std::unique_ptr<OggClip> Open(const std::filesystem::path& file);
  ~OggClip();
  OggClip(const OggClip&) = delete;
  OggClip& operator=(const OggClip&) = delete;

  int Channels() const { return channels_; }
  long Rate() const { return rate_; }
  double Seconds() { return ov_time_total(&file_, -1); }
  // Fills up to `bytes` of buffer with little-endian 16-bit samples; fewer only at the end, 0 after it.
  size_t Read(char* buffer, size_t bytes);
  void Rewind() { ov_raw_seek(&file_, 0); }

 private:
  OggClip() = default;
  OggVorbis_File file_{};
  bool open_ = false;  // a failed open leaves nothing to clear
  int channels_ = 0;
  long rate_ = 0;
};

// The length of a clip in seconds; nothing when it cannot be read.
std::optional<double> ClipSeconds(const std::filesystem::path& file);

}  // namespace platform
