// Decoding and measuring rendered clips, shared by the tests of the sound baker and of the game's clips.
#pragma once

#include <filesystem>
#include <vector>

namespace bake::test {

struct Decoded {
  int channels = 0;
  long rate = 0;
  std::vector<float> samples;  // interleaved
  double seconds() const { return channels ? double(samples.size()) / channels / rate : 0; }
};

// Decodes an Ogg Vorbis file; an empty result when it cannot be read.
Decoded DecodeOgg(const std::filesystem::path& file);

double PeakDb(const Decoded& clip);
// The RMS level of the loudest window of that many seconds, or of the whole clip.
double LoudestDb(const Decoded& clip, double seconds = 0.2);
double OverallDb(const Decoded& clip);
// The largest magnitude within the first or the last `seconds`.
double EdgeDb(const Decoded& clip, double seconds, bool end);
// How far the last sample jumps to the first, against the largest steps that the clip makes anywhere else.
double JoinJump(const Decoded& clip);

}  // namespace bake::test
