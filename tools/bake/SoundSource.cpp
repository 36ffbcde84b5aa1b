/*
 * Parses the line-based text of a sound source into clips and their layers. Each line is split
 * into words; a "clip" line starts a new clip, and another non-comment line adds a layer to the
 * latest one, so order in the file matters. The first error throws SoundError with its line
 * number. Model names and parameter values stay plain text here, to be checked when the clip is
 * rendered.
 */
#include "SoundSource.h"

#include <fstream>
#include <set>
#include <sstream>

namespace bake {

namespace {

const std::map<std::string, SoundKind> kKinds{
    {"effect", SoundKind::kEffect},
    {"ambience", SoundKind::kAmbience},
    {"music", SoundKind::kMusic},
    {"voice", SoundKind::kVoice},
};

// Splits a line into words; a double-quoted word may hold spaces ("text=\"Hello there\"").
std::vector<std::string> Words(const std::string& line, const std::filesystem::path& file, int number) {
  std::vector<std::string> words;
  std::string word;
  bool quoted = false, any = false;
  // Quotes are dropped and only switch whether blanks split, so text="Hello there" becomes the one
  // word text=Hello there. `any` marks a word as begun even when it has no characters, so "" still
  // yields an empty word.
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
      any = true;
    } else if (!quoted && (c == ' ' || c == '\t')) {
      if (any) words.push_back(word);
      word.clear();
      any = false;
    } else {
      word += c;
      any = true;
    }
  }
  if (quoted) throw SoundError(file, number, "a quoted text is not closed");
  if (any) words.push_back(word);
  return words;
}

// The name becomes the output's file name, so letters, digits and underscores alone keep out path
// separators and dots.
bool IsClipName(const std::string& name) {
  if (name.empty()) return false;
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  return true;
}

}  // namespace

SoundSource ReadSoundSource(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw SoundError(file, 0, "cannot be read");
  SoundSource source{file, {}};
  std::set<std::string> names;
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    // A # starts a comment only as the first non-blank character; later in a line it is ordinary
    // text.
    if (auto first = text.find_first_not_of(" \t"); first != std::string::npos && text[first] == '#') continue;
    const std::vector<std::string> words = Words(text, file, number);
    if (words.empty()) continue;
    if (words[0] == "clip") {
      // clip NAME KIND LENGTH [loop]
      if (words.size() < 4 || words.size() > 5)
        throw SoundError(file, number, "expected: clip NAME KIND SECONDS [loop]");
      SoundClip clip;
      clip.name = words[1];
      clip.line = number;
      if (!IsClipName(clip.name)) throw SoundError(file, number, "'" + clip.name + "' is not a clip name");
      // Clips sharing a name would also share one output file.
      if (!names.insert(clip.name).second) throw SoundError(file, number, "clip '" + clip.name + "' twice");
      auto kind = kKinds.find(words[2]);
      if (kind == kKinds.end())
        throw SoundError(file, number, "kind '" + words[2] + "' is none of effect, ambience, music, voice");
      clip.kind = kind->second;
      std::istringstream length(words[3]);
      // The eof test demands that the whole word was read: "2.5" passes, while "3s" stops at the s
      // and is refused.
      if (!(length >> clip.length) || !length.eof() || clip.length <= 0 || clip.length > 600)
        throw SoundError(file, number, "length '" + words[3] + "' is not a number of seconds from 0 to 600");
      if (words.size() == 5) {
        if (words[4] != "loop") throw SoundError(file, number, "expected 'loop' after the length");
        clip.loop = true;
      }
      source.clips.push_back(std::move(clip));
      continue;
    }
    if (source.clips.empty()) throw SoundError(file, number, "a layer before the first clip line");
    SoundLayer layer{words[0], {}, number};
    for (size_t i = 1; i < words.size(); ++i) {
      // Splitting at the first = lets a value hold more of them: text=a=b gives key text and value
      // a=b. An empty value is accepted, an empty key is not.
      const auto eq = words[i].find('=');
      if (eq == std::string::npos || eq == 0)
        throw SoundError(file, number, "expected KEY=VALUE, got '" + words[i] + "'");
      const std::string key = words[i].substr(0, eq);
      if (!layer.params.emplace(key, words[i].substr(eq + 1)).second)
        throw SoundError(file, number, "parameter '" + key + "' twice");
    }
    source.clips.back().layers.push_back(std::move(layer));
  }
  // Layers follow their clip line, so an empty clip can be told only once the file has been read.
  for (const SoundClip& clip : source.clips)
    if (clip.layers.empty()) throw SoundError(file, clip.line, "clip '" + clip.name + "' has no layer");
  return source;
}

}  // namespace bake
