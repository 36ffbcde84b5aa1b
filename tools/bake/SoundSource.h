// A sound source: a short text file that describes one or more clips, each layered from a few sound models, so that a
// sound of the game can be changed like a line of code. The format is described in docs/formats/sounds.md.
#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace bake {

// An error that points at the line of a source that caused it.
class SoundError : public std::runtime_error {
 public:
  SoundError(const std::filesystem::path& file, int line, const std::string& what)
      : std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + what) {}
};

// How a clip is levelled: effects are equally loud, ambience sits well below them.
enum class SoundKind { kEffect, kAmbience, kMusic, kVoice };

struct SoundLayer {
  std::string model;
  std::map<std::string, std::string> params;
  int line = 0;
};

struct SoundClip {
  std::string name;
  SoundKind kind = SoundKind::kEffect;
  double length = 0;  // seconds
  bool loop = false;
  int line = 0;
  std::vector<SoundLayer> layers;
};

struct SoundSource {
  std::filesystem::path file;
  std::vector<SoundClip> clips;
};

// Reads a source; throws SoundError for a malformed line. Does not check the models' parameters.
SoundSource ReadSoundSource(const std::filesystem::path& file);

}  // namespace bake
