/*
 * Decodes Ogg Vorbis through vorbisfile. Open hands out only clips that opened and have one or two
 * channels, and Read then moves through the samples from wherever the last call stopped.
 */
#include "platform/OggClip.h"

#include <spdlog/spdlog.h>

namespace platform {

std::unique_ptr<OggClip> OggClip::Open(const std::filesystem::path& file) {
  std::unique_ptr<OggClip> clip(new OggClip());
  if (const int error = ov_fopen(file.string().c_str(), &clip->file_); error != 0) {
    spdlog::error("Cannot read the sound {}: {}", file.string(),
                  error == OV_ENOTVORBIS ? "not an Ogg Vorbis file" : "missing or damaged");
    return nullptr;
  }
  // Set before the channel check, so that a clip refused there is still cleared by the destructor.
  clip->open_ = true;
  const vorbis_info* info = ov_info(&clip->file_, -1);
  clip->channels_ = info->channels;
  clip->rate_ = info->rate;
  if (clip->channels_ != 1 && clip->channels_ != 2) {
    spdlog::error("Cannot play the sound {}: {} channels, only mono or stereo", file.string(), clip->channels_);
    return nullptr;
  }
  return clip;
}

OggClip::~OggClip() {
  if (open_) ov_clear(&file_);
}

size_t OggClip::Read(char* buffer, size_t bytes) {
  size_t done = 0;
  int section = 0;
  while (done < bytes) {
    // One call may return far less than asked, hence the loop. The arguments ask for
    // little-endian, 2-byte, signed samples.
    const long got = ov_read(&file_, buffer + done, static_cast<int>(bytes - done), 0, 2, 1, &section);
    if (got == OV_HOLE) continue;  // a gap in the data: go on with what follows
    // Zero is the end; other errors stop the reading too, and what was decoded so far is still
    // returned.
    if (got <= 0) break;
    done += static_cast<size_t>(got);
  }
  return done;
}

std::optional<double> ClipSeconds(const std::filesystem::path& file) {
  const std::unique_ptr<OggClip> clip = OggClip::Open(file);
  if (!clip) return std::nullopt;
  const double seconds = clip->Seconds();
  // vorbisfile answers with a negative code when it cannot tell the length.
  if (seconds < 0) return std::nullopt;
  return seconds;
}

}  // namespace platform
