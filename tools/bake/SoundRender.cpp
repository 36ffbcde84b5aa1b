#include "SoundRender.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>

#include "SoundModels.h"
#include "SoundProcess.h"

namespace bake {

namespace {

constexpr int kRate = 44100;
constexpr double kPeakCeiling = -2.5;  // dBFS before encoding, so that the decoded clip stays under -1
constexpr double kLeadIn = 0.004;      // seconds
constexpr double kLimiting = 14;       // dB that a clip's peaks may be held down by, to reach its kind's loudness

// The loudness each kind is brought to, and how it is measured: the RMS of the clip's loudest window. Effects and
// voices by their loudest fifth of a second, so that a short knock in a long clip is as loud as a long one; music by
// its loudest three seconds, so that a sparse piece's one blow is no louder than a busy piece; ambience over its whole
// length.
struct Level {
  double target;   // dBFS RMS
  double seconds;  // the window; 0 for the whole clip
};
const std::map<SoundKind, Level> kLevels{
    {SoundKind::kEffect, {-16, 0.2}},
    {SoundKind::kVoice, {-18, 0.2}},
    {SoundKind::kAmbience, {-30, 0}},
    {SoundKind::kMusic, {-18, 3}},
};

// Interleaved samples at 44.1 kHz.
struct Samples {
  int channels = 1;
  std::vector<float> data;
  size_t frames() const { return data.size() / channels; }
};

// A private folder for the tools' files, removed with everything in it.
class WorkFolder {
 public:
  WorkFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bake-sound-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
  }
  ~WorkFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

uint32_t Hash(const std::string& text) {
  uint32_t hash = 2166136261u;
  for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
  return hash;
}

Samples RunPart(const SoundParams& params, const SoundPart& part, int channels, const std::vector<std::string>& extra) {
  std::vector<std::string> argv{"sox", "-R", "-V1"};
  argv.insert(argv.end(), part.input.begin(), part.input.end());
  for (const char* option : {"-t", "raw", "-e", "floating-point", "-b", "32", "-r"}) argv.push_back(option);
  argv.push_back(std::to_string(kRate));
  argv.push_back("-c");
  argv.push_back(std::to_string(channels));
  argv.push_back("-");
  argv.insert(argv.end(), part.effects.begin(), part.effects.end());
  argv.insert(argv.end(), extra.begin(), extra.end());
  const std::string raw = RunTool(params, argv);
  Samples samples{channels, std::vector<float>(raw.size() / sizeof(float))};
  std::memcpy(samples.data.data(), raw.data(), samples.data.size() * sizeof(float));
  return samples;
}

void MixInto(Samples& mix, const Samples& part, double at, double gain) {
  const auto start = static_cast<long>(std::lround(at * kRate));
  for (size_t frame = 0; frame < part.frames(); ++frame) {
    const long to = start + static_cast<long>(frame);
    if (to < 0 || static_cast<size_t>(to) >= mix.frames()) continue;
    for (int c = 0; c < mix.channels; ++c) {
      const float value = part.data[frame * part.channels + std::min(c, part.channels - 1)];
      mix.data[static_cast<size_t>(to) * mix.channels + c] += static_cast<float>(value * gain);
    }
  }
}

void RenderLayer(const SoundSource& source, const SoundClip& clip, size_t index, double leadIn, Samples& mix,
                 const WorkFolder& work, int& files) {
  const SoundLayer& layer = clip.layers[index];
  SoundParams params(layer, source.file);
  const SoundModel model = FindSoundModel(layer.model);
  if (!model) params.Fail("no sound model '" + layer.model + "'");
  const double total = static_cast<double>(mix.frames()) / kRate;
  const double at = params.Number("at", 0, 0, 600), gain = params.Number("gain", 0, -60, 30);
  const double length = params.Number("len", total - at, 0.001, 600);
  const int repeat = static_cast<int>(params.Number("repeat", 1, 1, 400));
  const double every = params.Number("every", 0.5, 0.001, 60), jitter = params.Number("jitter", 0, 0, 10);
  const double vary = params.Number("vary", 0, 0, 24), detune = params.Number("detune", 0, 0, 1200);
  const double room = params.Number("room", 0, 0, 100);
  const int seed = static_cast<int>(params.Number("seed", 0, 0, 1e6));
  SoundContext context;
  context.length = length;
  context.random.seed(Hash(clip.name) + 7919u * static_cast<uint32_t>(index) + 104729u * static_cast<uint32_t>(seed));
  context.temp = [&](const std::string& suffix) { return work.path() / (std::to_string(files++) + suffix); };
  std::vector<SoundPart> parts = model(params, context);
  params.CheckAllRead();

  std::vector<std::string> after;
  if (room > 0) after = {"pad", "0", fmt::format("{:.3g}", 0.3 + room / 50), "reverb", fmt::format("{:.3g}", room)};
  std::vector<Samples> rendered;
  for (int i = 0; i < repeat; ++i) {
    const double start = at + i * every + (jitter > 0 ? context.Uniform(-jitter, jitter) : 0);
    const double level = std::pow(10.0, (gain + (vary > 0 ? context.Uniform(-vary, vary) : 0)) / 20);
    std::vector<std::string> extra = after;
    if (detune > 0) extra.insert(extra.begin(), {"speed", fmt::format("{:.5f}c", context.Uniform(-detune, detune))});
    if (rendered.empty() || detune > 0) {
      rendered.clear();
      for (const SoundPart& part : parts) rendered.push_back(RunPart(params, part, mix.channels, extra));
    }
    for (size_t p = 0; p < parts.size(); ++p)
      MixInto(mix, rendered[p], leadIn + std::max(0.0, start) + parts[p].at, level * parts[p].gain);
  }
}

double Decibels(double amplitude) {
  return 20 * std::log10(std::max(amplitude, 1e-9));
}

double Peak(const Samples& s) {
  float peak = 0;
  for (float v : s.data) peak = std::max(peak, std::fabs(v));
  return peak;
}

double Loudness(const Samples& s, double seconds) {
  const size_t window = seconds > 0 ? static_cast<size_t>(seconds * kRate) : s.frames(), hop = kRate / 20;
  double loudest = 0;
  for (size_t start = 0; start == 0 || start + window <= s.frames(); start += hop) {
    double sum = 0;
    const size_t end = std::min(start + window, s.frames());
    for (size_t i = start * s.channels; i < end * s.channels; ++i) sum += double(s.data[i]) * s.data[i];
    loudest = std::max(loudest, std::sqrt(sum / std::max<size_t>(1, (end - start) * s.channels)));
    if (end == s.frames()) break;
  }
  return loudest;
}

// Brings peaks down to `ceiling` with a gain that dips a little ahead of each peak and recovers over 50 ms, so
// that a knock can be as loud as a hum without its crack passing the ceiling.
void Limit(Samples& s, float ceiling) {
  const size_t n = s.frames();
  std::vector<float> gain(n, 1.0f);
  for (size_t f = 0; f < n; ++f)
    for (int c = 0; c < s.channels; ++c)
      if (const float v = std::fabs(s.data[f * s.channels + c]); v > ceiling) gain[f] = std::min(gain[f], ceiling / v);
  const float release = 1.0f - std::exp(-1.0f / (0.05f * kRate)), attack = 1.0f - std::exp(-1.0f / (0.002f * kRate));
  for (size_t f = 1; f < n; ++f) gain[f] = std::min(gain[f], gain[f - 1] + (1 - gain[f - 1]) * release);
  for (size_t f = n - 1; f-- > 0;) gain[f] = std::min(gain[f], gain[f + 1] + (1 - gain[f + 1]) * attack);
  for (size_t f = 0; f < n; ++f)
    for (int c = 0; c < s.channels; ++c) {
      float& v = s.data[f * s.channels + c];
      v = std::clamp(v * gain[f], -ceiling, ceiling);
    }
}

// Short raised-cosine fades, so that the clip neither starts nor stops with a click.
void Fade(Samples& s, double in, double out) {
  const size_t inFrames = std::min(s.frames(), static_cast<size_t>(in * kRate));
  const size_t outFrames = std::min(s.frames(), static_cast<size_t>(out * kRate));
  for (size_t f = 0; f < s.frames(); ++f) {
    double g = 1;
    if (f < inFrames) g *= 0.5 - 0.5 * std::cos(M_PI * f / inFrames);
    if (f + outFrames >= s.frames()) g *= 0.5 - 0.5 * std::cos(M_PI * (s.frames() - 1 - f) / outFrames);
    for (int c = 0; c < s.channels; ++c) s.data[f * s.channels + c] *= static_cast<float>(g);
  }
}

// Folds what lies past the loop's end into its start, so that the last sample runs on into the first. Music adds its
// ringing tail onto the start as a repeat would hear it; other loops cross-fade with a raised cosine, which keeps a
// repeating pattern at its level and dips noise only a little over the long fade.
Samples JoinLoop(const Samples& s, size_t frames, bool additive) {
  Samples out{s.channels, std::vector<float>(s.data.begin(), s.data.begin() + frames * s.channels)};
  const size_t tail = s.frames() - frames;
  for (size_t f = 0; f < tail; ++f) {
    const double x = double(f) / tail;
    const double fadeIn = additive ? 1 : 0.5 - 0.5 * std::cos(M_PI * x), fadeOut = additive ? 1 : 1 - fadeIn;
    for (int c = 0; c < s.channels; ++c) {
      float& head = out.data[f * s.channels + c];
      head = static_cast<float>(head * fadeIn + s.data[(frames + f) * s.channels + c] * fadeOut);
    }
  }
  return out;
}

void WriteWave(const std::filesystem::path& file, const Samples& s) {
  std::vector<int16_t> pcm(s.data.size());
  for (size_t i = 0; i < pcm.size(); ++i)
    pcm[i] = static_cast<int16_t>(std::lround(std::clamp(s.data[i], -1.0f, 1.0f) * 32767));
  const auto le = [](std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(value >> (8 * i)));
  };
  std::ofstream out(file, std::ios::binary);
  const auto bytes = static_cast<uint32_t>(pcm.size() * 2);
  out.write("RIFF", 4);
  le(out, 36 + bytes, 4);
  out.write("WAVEfmt ", 8);
  le(out, 16, 4);
  le(out, 1, 2);
  le(out, static_cast<uint32_t>(s.channels), 2);
  le(out, kRate, 4);
  le(out, static_cast<uint32_t>(kRate * s.channels * 2), 4);
  le(out, static_cast<uint32_t>(s.channels * 2), 2);
  le(out, 16, 2);
  out.write("data", 4);
  le(out, bytes, 4);
  out.write(reinterpret_cast<const char*>(pcm.data()), bytes);
}

}  // namespace

void RenderClip(const SoundSource& source, const SoundClip& clip, const std::filesystem::path& outDir) {
  WorkFolder work;
  const bool music = clip.kind == SoundKind::kMusic;
  // A loop is rendered longer: the overhang becomes the join.
  const double overhang = clip.loop ? (music ? 4.0 : std::min(2.0, clip.length / 4)) : 0;
  const auto frames = static_cast<size_t>(std::lround(clip.length * kRate));
  const auto total = static_cast<size_t>(std::lround((clip.length + overhang) * kRate));
  Samples mix{music ? 2 : 1, {}};
  mix.data.assign(total * mix.channels, 0.0f);
  int files = 0;
  // A clip that is not a loop opens with a few milliseconds of silence, so that not even the encoder's smear of a
  // first strike lands on its first sample.
  const double leadIn = clip.loop ? 0 : kLeadIn;
  for (size_t i = 0; i < clip.layers.size(); ++i) RenderLayer(source, clip, i, leadIn, mix, work, files);

  if (clip.loop) {
    mix = JoinLoop(mix, frames, music);
  } else {
    Fade(mix, leadIn + 0.002, std::min(0.03, clip.length / 4));
  }
  const double peak = Peak(mix);
  if (peak < 1e-5) throw SoundError(source.file, clip.line, "clip '" + clip.name + "' is silent");
  const Level level = kLevels.at(clip.kind);
  const double gain =
      std::min(level.target - Decibels(Loudness(mix, level.seconds)), kPeakCeiling - Decibels(peak) + kLimiting);
  for (float& v : mix.data) v *= static_cast<float>(std::pow(10.0, gain / 20));
  Limit(mix, static_cast<float>(std::pow(10.0, kPeakCeiling / 20)));

  const auto wave = work.path() / "clip.wav";
  WriteWave(wave, mix);
  const auto sounds = outDir / "sounds";
  std::filesystem::create_directories(sounds);
  const auto ogg = sounds / (clip.name + ".ogg");
  const auto partial = sounds / (clip.name + ".ogg.partial");
  const ProcessResult encoded =
      RunProcess({"oggenc", "-Q", "-q", music ? "3" : "4", "-s", std::to_string(Hash(clip.name) & 0x7fffffff), "-o",
                  partial.string(), wave.string()});
  if (encoded.status != 0) {
    std::filesystem::remove(partial);
    throw SoundError(source.file, clip.line, "oggenc failed: " + encoded.err.substr(0, encoded.err.find('\n')));
  }
  std::filesystem::rename(partial, ogg);
}

}  // namespace bake
