/*
 * Decodes Ogg Vorbis files into interleaved float samples and measures them for the sound tests.
 * Levels are in decibels against an amplitude of 1, and every level passes through one conversion
 * with a floor, so silence gives a finite number. Windows and edges are counted in whole frames,
 * which keeps the channels of a stereo clip aligned.
 */
#include "SoundCheck.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>

namespace bake::test {

namespace {

// The floor of 1e-9 makes silence -180 dB instead of minus infinity; an amplitude of 0.5 gives
// about -6 dB.
double Db(double amplitude) {
  return 20 * std::log10(std::max(amplitude, 1e-9));
}

double Rms(const Decoded& clip, size_t from, size_t to) {
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += double(clip.samples[i]) * clip.samples[i];
  return to > from ? std::sqrt(sum / double(to - from)) : 0;
}

}  // namespace

Decoded DecodeOgg(const std::filesystem::path& file) {
  OggVorbis_File vf;
  if (ov_fopen(file.c_str(), &vf) != 0) return {};
  const vorbis_info* info = ov_info(&vf, -1);
  Decoded out{info->channels, info->rate, {}};
  for (;;) {
    float** pcm = nullptr;
    int section = 0;
    const long frames = ov_read_float(&vf, &pcm, 4096, &section);
    // 0 is the end of the stream and a negative value an error; both stop here and keep what was
    // decoded so far.
    if (frames <= 0) break;
    for (long f = 0; f < frames; ++f)
      for (int c = 0; c < out.channels; ++c) out.samples.push_back(pcm[c][f]);
  }
  ov_clear(&vf);
  return out;
}

double PeakDb(const Decoded& clip) {
  float peak = 0;
  for (float v : clip.samples) peak = std::max(peak, std::fabs(v));
  return Db(peak);
}

double LoudestDb(const Decoded& clip, double seconds) {
  // For mono at 44100 Hz and 0.2 s the window is 8820 samples and the hop 2205, a twentieth of a
  // second, so neighbouring windows overlap.
  const size_t window = static_cast<size_t>(clip.rate * seconds) * clip.channels, hop = clip.rate / 20 * clip.channels;
  // Also catches an empty clip, whose rate of 0 would make the hop 0 and the loop endless.
  if (clip.samples.size() <= window) return OverallDb(clip);
  double loudest = 0;
  for (size_t from = 0; from + window <= clip.samples.size(); from += hop)
    loudest = std::max(loudest, Rms(clip, from, from + window));
  return Db(loudest);
}

double OverallDb(const Decoded& clip) {
  return Db(Rms(clip, 0, clip.samples.size()));
}

double EdgeDb(const Decoded& clip, double seconds, bool end) {
  const size_t count = std::min(clip.samples.size(), static_cast<size_t>(seconds * clip.rate) * clip.channels);
  float peak = 0;
  for (size_t i = 0; i < count; ++i)
    peak = std::max(peak, std::fabs(clip.samples[end ? clip.samples.size() - 1 - i : i]));
  return Db(peak);
}

double JoinJump(const Decoded& clip) {
  const size_t n = clip.samples.size(), c = static_cast<size_t>(clip.channels);
  if (n < 4 * c) return 0;
  std::vector<float> steps;
  for (size_t i = c; i < n; ++i) steps.push_back(std::fabs(clip.samples[i] - clip.samples[i - c]));
  // The clip's own large steps (a sawtooth's edge, a click of a crackle) are not seams: compare with the 1-in-1000.
  auto rare = steps.begin() + static_cast<long>(steps.size() * 999 / 1000);
  // Only the element at that rank needs its sorted place: of 10000 steps it is number 9990 from
  // zero, with 9 at least as large after it.
  std::nth_element(steps.begin(), rare, steps.end());
  double jump = 0;
  for (size_t k = 0; k < c; ++k) jump = std::max(jump, double(std::fabs(clip.samples[k] - clip.samples[n - c + k])));
  // A result of 1 means the seam is as large as the clip's own rare steps; the floor avoids
  // dividing by zero in a silent clip.
  return jump / std::max(double(*rare), 1e-6);
}

}  // namespace bake::test
