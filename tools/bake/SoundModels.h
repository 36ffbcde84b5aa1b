// The sound models that a layer of a clip names (impact, scrape, rattle, liquid, motor, air, electric, paper, cloth,
// tone, and the recorded banks, voices and scores): each turns its parameters into one or more parts, that is sox
// runs whose outputs the renderer mixes at their times.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "SoundSource.h"

namespace bake {

// The parameters of one layer, read by the model; a key that no one reads is an error.
class SoundParams {
 public:
  SoundParams(const SoundLayer& layer, const std::filesystem::path& file) : layer_(layer), file_(file) {}
  double Number(const std::string& key, double fallback, double low, double high);
  std::string Word(const std::string& key, const std::string& fallback, const std::set<std::string>& allowed);
  std::string Text(const std::string& key);  // a required free text
  bool Has(const std::string& key) const { return layer_.params.contains(key); }
  void CheckAllRead() const;
  [[noreturn]] void Fail(const std::string& what) const { throw SoundError(file_, layer_.line, what); }
  const std::filesystem::path& file() const { return file_; }

 private:
  const SoundLayer& layer_;
  std::filesystem::path file_;
  std::set<std::string> read_;
};

// One sox run: its input ("-n" to synthesise, or a file) and its effects; the renderer adds the output options.
struct SoundPart {
  std::vector<std::string> input{"-n"};
  std::vector<std::string> effects;
  double at = 0;    // seconds after the layer's start
  double gain = 1;  // linear
};

// What a model knows about where it is: the layer's length, a seeded generator, and where the tools may write files.
struct SoundContext {
  double length = 0;
  std::mt19937 random;
  std::function<std::filesystem::path(const std::string& suffix)> temp;
  double Uniform(double low, double high) {
    return low + (high - low) * (static_cast<double>(random() - random.min()) / (random.max() - random.min()));
  }
};

using SoundModel = std::vector<SoundPart> (*)(SoundParams&, SoundContext&);

// The model of that name, or nullptr.
SoundModel FindSoundModel(const std::string& name);

// Runs a tool; a failure becomes an error at the layer's line.
std::string RunTool(const SoundParams& params, const std::vector<std::string>& argv);

}  // namespace bake
