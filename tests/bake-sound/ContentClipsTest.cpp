// The game's clips as the build renders them: each exists, sounds, stays under the ceiling, starts and ends without a
// click (a loop joins instead), lasts as its source says and sits in its kind's loudness band.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>

#include "SoundCheck.h"
#include "SoundSource.h"

namespace bake::test {
namespace {

const std::filesystem::path kSources = LOOSE_ENDS_SOUND_SOURCES;
const std::filesystem::path kGameClips = LOOSE_ENDS_GAME_CLIPS;
const std::filesystem::path kClips = std::filesystem::path(LOOSE_ENDS_CONTENT) / "sounds";

// The directory gives its entries in no fixed order, so the tests below must not depend on which
// source comes first. A source that cannot be parsed throws here and fails the test that asked.
std::vector<SoundSource> AllSources() {
  std::vector<SoundSource> sources;
  for (const auto& entry : std::filesystem::directory_iterator(kSources))
    if (entry.path().extension() == ".snd") sources.push_back(ReadSoundSource(entry.path()));
  return sources;
}

// Each kind's band, measured over the loudest window of that many seconds (0: the whole clip).
struct Band {
  // Both bounds are RMS levels in decibels, where an amplitude of 1 is 0 dB, and both belong to
  // the band.
  double low, high, seconds;
};
// An effect is judged by its loudest 0.2 s, so the silence around a short knock does not pull its
// level down. Ambience has a window of 0 and is measured over its whole length. A new kind needs a
// row here, or the lookup with at() throws.
const std::map<SoundKind, Band> kBands{
    {SoundKind::kEffect, {-34, -14, 0.2}},
    {SoundKind::kVoice, {-30, -15, 0.2}},
    {SoundKind::kAmbience, {-45, -26, 0}},
    {SoundKind::kMusic, {-21, -15, 3}},
};

TEST(ContentClips, EachClipSoundsAsItsKindNeeds) {
  size_t count = 0;
  for (const SoundSource& source : AllSources()) {
    for (const SoundClip& clip : source.clips) {
      SCOPED_TRACE(source.file.filename().string() + ": " + clip.name);
      ++count;
      const Decoded sound = DecodeOgg(kClips / (clip.name + ".ogg"));
      // A file that cannot be decoded comes back with rate 0. The assertion then leaves the whole
      // test, so the measurements below never see an empty clip, and the clips after it are not
      // looked at in that run.
      ASSERT_EQ(sound.rate, 44100) << "missing or unreadable";
      EXPECT_EQ(sound.channels, clip.kind == SoundKind::kMusic ? 2 : 1);
      // The tolerance of 0.002 s is about 88 frames at 44100 Hz.
      EXPECT_NEAR(sound.seconds(), clip.length, 0.002);
      EXPECT_LT(PeakDb(sound), -1.0);
      const Band band = kBands.at(clip.kind);
      const double level = band.seconds > 0 ? LoudestDb(sound, band.seconds) : OverallDb(sound);
      EXPECT_GE(level, band.low);
      EXPECT_LE(level, band.high);
      // A loop may start and end at any level as long as its last frame leads into its first, so
      // it is measured at the join and not at its edges.
      if (clip.loop) {
        EXPECT_LT(JoinJump(sound), 1.5) << "the end does not run on into the start";
      } else {
        // The start is checked over 0.0002 s, which is 8 frames at 44100 Hz, so a sharp attack may
        // rise right after it. The end is checked over ten times that, 88 frames, and must have
        // faded lower.
        EXPECT_LT(EdgeDb(sound, 0.0002, false), -30.0) << "starts with a click";
        EXPECT_LT(EdgeDb(sound, 0.002, true), -35.0) << "ends with a click";
      }
    }
  }
  // Without this, an empty source folder would pass, since the loops above would check nothing.
  EXPECT_GT(count, 0u);
}

TEST(ContentClips, NoClipIsACopyOfAnother) {
  std::map<size_t, std::string> seen;
  for (const SoundSource& source : AllSources()) {
    for (const SoundClip& clip : source.clips) {
      const Decoded sound = DecodeOgg(kClips / (clip.name + ".ogg"));
      // The decoded samples are compared, not the files, so two files that differ only in their
      // headers still count as copies. The view borrows from the decoded clip and lives no longer
      // than this pass; the map keeps just the hash and the name.
      const std::string_view bytes(reinterpret_cast<const char*>(sound.samples.data()),
                                   sound.samples.size() * sizeof(float));
      // emplace leaves an existing entry alone, so on a repeat it points to the clip that had
      // these samples first, which the message names.
      const auto [where, fresh] = seen.emplace(std::hash<std::string_view>{}(bytes), clip.name);
      EXPECT_TRUE(fresh) << clip.name << " sounds exactly like " << where->second;
    }
  }
}

// The clips that the interface, the first mission and the music cues play, by the name of the field that holds them.
TEST(ContentClips, TheInterfaceTheConstructionSiteAndTheMusicAreComplete) {
  std::map<std::string, std::string> names;
  std::ifstream table(kSources / "names.txt");
  ASSERT_TRUE(table) << "no table of clip names";
  // The table holds pairs of words, a field and its clip. A word that starts with # makes the rest
  // of its line a comment.
  for (std::string field, clip; table >> field;) {
    if (field.starts_with('#')) {
      std::getline(table, field);
      continue;
    }
    table >> clip;
    names[field] = clip;
  }
  std::set<std::string> clips;
  for (const SoundSource& source : AllSources())
    for (const SoundClip& clip : source.clips) clips.insert(clip.name);
  const char* fields[] = {
      "buttonClick",  "buttonSwitch1",    "buttonSwitch2", "mouseOver",  "pager",      "tapeClick1",
      "stamp",        "collectibleFound", "impact",        "sirensLoop", "gameLost",   "policeRadio",
      "policeRadio2", "policeSiren",      "loopWind3",     "textile1",   "textile2",   "textile3",
      "doorLocked",   "doorTinyOpen",     "doorTinyClose", "waterDrip",  "keys",       "boxCheck2",
      "cementMixer",  "wrench",           "bodyFall2",     "bodyFall3",  "wind2",      "metalCrash3",
      "carAlarm",     "womanScream",      "hit1",          "syringe",    "actionTime", "suspense",
      "success",      "success2",         "epic",          "voyeur",     "thriller1",  "thriller2",
      "horror2",      "horror3",          "jazz",          "mainMenu",   "revenge",    "endingTheme",
      "plotSpeech"};
  for (const std::string field : fields) {
    // A field without a row in the table is taken to be the name of its clip, so only fields whose
    // clip is called something else need a row.
    const std::string clip = names.contains(field) ? names.at(field) : field;
    EXPECT_TRUE(clips.contains(clip)) << field << " has no clip " << clip;
  }
  EXPECT_TRUE(clips.contains("police_siren_i2")) << "the siren that the swap replaces";
}

// Every clip that the game's sound fields name, read from their table, has a source, also those that nothing plays.
TEST(ContentClips, EverySoundFieldOfTheGameHasAClip) {
  std::set<std::string> clips;
  for (const SoundSource& source : AllSources())
    for (const SoundClip& clip : source.clips) clips.insert(clip.name);
  std::ifstream header(kGameClips);
  ASSERT_TRUE(header) << "no table of the game's clips";
  // The pattern itself contains a bracket followed by a quote, which would end a plain raw string,
  // hence the re delimiter. The captured group is the clip's name between the quotes.
  const std::regex field(R"re(inline constexpr Clip \w+\{"([^"]+)"\})re");
  size_t fields = 0;
  for (std::string line; std::getline(header, line);) {
    std::smatch m;
    // Only the first match on a line is read, so the table must declare one clip per line, each
    // complete on its line.
    if (!std::regex_search(line, m, field)) continue;
    ++fields;
    EXPECT_TRUE(clips.contains(m[1].str())) << m[1].str() << " has no source";
  }
  // If the table's layout changed and the pattern stopped matching, the loop would check nothing;
  // this floor turns that into a failure.
  EXPECT_GT(fields, 300u);
}

}  // namespace
}  // namespace bake::test
