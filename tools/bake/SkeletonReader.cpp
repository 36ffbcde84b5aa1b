/*
 * Parses the text of an animation's metadata into tracks, one for each line that is not blank. The
 * attributes are read first, because a given duration limits the key times. Each line is then
 * split into words and checked in full before its track is added. Faults in the attributes are
 * reported at the metadata element, those in the text at their own line.
 */
#include "SkeletonReader.h"

#include <algorithm>
#include <set>
#include <string_view>

#include "AttributeText.h"

namespace bake {
namespace {

const std::set<std::string_view> kProperties{"rotate", "x", "y", "scale", "alpha"};

}  // namespace

Animation ReadAnimation(const SourceDocument& source, pugi::xml_node metadata, const std::vector<std::string>& bones) {
  Animation animation;
  animation.name = Trim(metadata.attribute("data-animation").value());
  if (animation.name.empty()) source.Fail(metadata, "data-animation names the animation");
  // Remembered apart from the value, since 0 is a duration too and then allows keys only at time
  // 0.
  const bool hasDuration = metadata.attribute("data-duration");
  if (hasDuration) {
    const auto duration = ReadNumber(metadata.attribute("data-duration").value());
    if (!duration || *duration < 0) source.Fail(metadata, "data-duration is a number of seconds");
    animation.duration = *duration;
  }
  if (metadata.attribute("data-loop")) {
    const auto loop = ReadFlag(metadata.attribute("data-loop").value());
    if (!loop) source.Fail(metadata, "data-loop is neither true nor false");
    animation.loop = *loop;
  }

  // The text may come in several pieces, for instance around an XML comment; plain text and CDATA
  // are read alike.
  for (pugi::xml_node text : metadata.children()) {
    if (text.type() != pugi::node_pcdata && text.type() != pugi::node_cdata) continue;
    Location where = source.Where(text);
    const std::string_view body = text.value();
    // Counts the line in the loop's own step, so that blank lines skipped by `continue` count too.
    // For "a\nb" start goes 0, 2, 4 and the loop ends past the size, 3; the last line needs no
    // line break.
    for (size_t start = 0; start <= body.size(); ++where.line) {
      const size_t end = std::min(body.find('\n', start), body.size());
      const std::vector<std::string> words = Words(body.substr(start, end - start));
      start = end + 1;
      if (words.empty()) continue;
      if (words.size() < 3) throw BakeError(where, "an animation line is: bone property time:value...");
      Track track{words[0], words[1], {}};
      const auto count = std::ranges::count(bones, track.bone);
      if (count == 0) throw BakeError(where, "the skeleton has no bone \"" + track.bone + "\"");
      // Tracks name a bone by its plain name, so two descendants with the same name could not be
      // told apart. Duplicates are a fault only when a track uses them.
      if (count > 1) throw BakeError(where, "the skeleton has more than one bone \"" + track.bone + "\"");
      if (!kProperties.contains(track.property))
        throw BakeError(where, "unknown property \"" + track.property + "\" (rotate, x, y, scale or alpha)");
      for (size_t i = 2; i < words.size(); ++i) {
        // Without a colon the first substr takes the whole word, and the missing value then makes
        // it a fault.
        const size_t colon = words[i].find(':');
        const auto time = ReadNumber(std::string_view(words[i]).substr(0, colon));
        const auto value =
            colon == std::string::npos ? std::nullopt : ReadNumber(std::string_view(words[i]).substr(colon + 1));
        if (!time || !value) throw BakeError(where, "\"" + words[i] + "\" is not time:value");
        // Times rise strictly within a line: 0:0 0.5:10 passes, a second key at 0.5 fails.
        // Different lines are independent.
        if (*time < 0 || (!track.keys.empty() && *time <= track.keys.back().first))
          throw BakeError(where, "the key times of a line rise from 0");
        if (hasDuration && *time > animation.duration)
          throw BakeError(where, "a key at " + words[i] + " comes after the animation's end");
        track.keys.emplace_back(*time, *value);
      }
      // Without data-duration the animation lasts until the latest key of all its tracks. back()
      // is there to take, as a line has at least three words and so at least one key.
      if (!hasDuration) animation.duration = std::max(animation.duration, track.keys.back().first);
      animation.tracks.push_back(std::move(track));
    }
  }
  return animation;
}

}  // namespace bake
