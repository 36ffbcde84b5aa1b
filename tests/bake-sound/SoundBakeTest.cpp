// The sound baker: a malformed source is reported at its line, and a source renders to the same levelled file each
// time.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "SoundCheck.h"
#include "SoundRender.h"
#include "SoundSource.h"

namespace bake::test {
namespace {

// Gives each test its own new folder, which holds the source, whatever files it names and the
// rendered output, and removes it all afterwards, also when the test failed.
class SoundBake : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X's in place with the name it chose, so the pattern must be a writable
    // string, and it holds the real folder once the call returns.
    std::string pattern = (std::filesystem::temp_directory_path() / "sound-bake-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // The file has the same name on every call, so a second source replaces the first and every
  // message begins with the same path. The temporary stream is closed at the end of its statement,
  // so the text is on disk before anyone reads it.
  std::filesystem::path Write(const std::string& text) {
    const auto file = dir_ / "clips.snd";
    std::ofstream(file) << text;
    return file;
  }
  // Reads and renders every clip; answers the first error, or "" when all went well.
  std::string Bake(const std::string& text, const std::filesystem::path& out) {
    // Only SoundError becomes text; any other exception escapes and fails the test. Clips render
    // in the order of the source, and those before the faulty one may already have left files in
    // the output folder.
    try {
      const SoundSource source = ReadSoundSource(Write(text));
      for (const SoundClip& clip : source.clips) RenderClip(source, clip, out);
    } catch (const SoundError& error) {
      return error.what();
    }
    return "";
  }
  std::filesystem::path dir_;
};

TEST_F(SoundBake, MalformedSourcesAreReportedAtTheirLine) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"impact pitch=100\n", ":1: a layer before the first clip line"},
      {"clip a effect\n  impact\n", ":1: expected: clip NAME KIND SECONDS [loop]"},
      {"clip a noise 1\n  impact\n", ":1: kind 'noise' is none of"},
      {"clip a effect -2\n  impact\n", ":1: length '-2' is not a number"},
      {"clip a effect 1 again\n  impact\n", ":1: expected 'loop' after the length"},
      {"clip a effect 1\n# a comment\n  impact pitch\n", ":3: expected KEY=VALUE, got 'pitch'"},
      {"clip a effect 1\n  impact\nclip a effect 1\n  impact\n", ":3: clip 'a' twice"},
      {"clip a effect 1\nclip b effect 1\n  impact\n", ":1: clip 'a' has no layer"},
      {"clip a voice 1\n  voice text=\"never closed\n", ":2: a quoted text is not closed"},
      {"clip a effect 1\n  thunder\n", ":2: no sound model 'thunder'"},
      {"clip a effect 1\n  impact pitch=100 size=3\n", ":2: impact has no parameter 'size'"},
      {"clip a effect 1\n  impact pitch=loud\n", ":2: pitch=loud is not a number"},
      {"clip a effect 1\n  impact pitch=1\n", ":2: pitch must lie from 20 to 12000, not 1"},
      {"clip a effect 1\n  air colour=green\n", ":2: colour=green is none of brown, pink, white"},
      {"clip a music 1\n  score file=missing.abc\n", ":2: no score"},
      {"clip a effect 1\n  impact at=3\n", ":1: clip 'a' is silent"},
      {"clip a voice 1\n  voice text=\"Far too many words for one second.\"\n", ":2: the speech lasts"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string error = Bake(c.text, dir_ / "out");
    // The message has to open with the path of the source, so the line number looked for next
    // reads as a position in that file.
    EXPECT_TRUE(error.starts_with((dir_ / "clips.snd").string())) << error;
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

TEST_F(SoundBake, AToolThatFailsIsReportedAtTheLayer) {
  // abc2midi reads the score; a note that it cannot parse is its error, at the layer that names the score.
  std::ofstream(dir_ / "bad.abc") << "X:1\nT:bad\nM:4/4\nL:1/8\nK:C\n\"Xq7\"C8 |]\n";
  const std::string error = Bake("clip a music 2\n\n  score file=bad.abc\n", dir_ / "out");
  EXPECT_NE(error.find("clips.snd:3: bad.abc: Error in line"), std::string::npos) << error;
}

TEST_F(SoundBake, AVoiceSpeaksTheTextThatTheScreenShows) {
  // The doubled backslash puts a backslash and an n into the table, not a line break, so the entry
  // stays on one line.
  std::ofstream(dir_ / "lines.table") << "# the intro\nintro_1 = The client pays.\\nThe body goes.\n";
  EXPECT_EQ(Bake("clip a voice 4\n  voice table=lines.table key=intro_1\n", dir_ / "out"), "");
  EXPECT_LT(PeakDb(DecodeOgg(dir_ / "out" / "sounds" / "a.ogg")), -1.0);
  // The words are those of the table: too many for half a second.
  EXPECT_NE(
      Bake("clip a voice 0.5\n  voice table=lines.table key=intro_1\n", dir_ / "out").find(":2: the speech lasts"),
      std::string::npos);
  // The table exists but lacks this key, which is reported at the layer that asks for it, like any
  // other fault of a layer.
  EXPECT_NE(Bake("clip a voice 4\n  voice table=lines.table key=intro_9\n", dir_ / "out")
                .find(":2: no text 'intro_9' in lines.table"),
            std::string::npos);
}

TEST_F(SoundBake, AClipRendersTheSameLevelledFileEachTime) {
  // The source mixes a repeated, varied knock with an air layer, and adds a loop with crackle, so
  // the comparison covers several models and both kinds of ending.
  const std::string text =
      "clip knock effect 0.8\n"
      "  impact pitch=150 decay=0.1 repeat=3 every=0.2 vary=2\n"
      "  air centre=900 gain=-20\n"
      "clip hum ambience 4 loop\n"
      "  electric hum=100 crackle=0.2\n";
  // The two renders go to separate folders, so the second cannot overwrite the first. Each must
  // succeed, or there is nothing to compare.
  ASSERT_EQ(Bake(text, dir_ / "one"), "");
  ASSERT_EQ(Bake(text, dir_ / "two"), "");
  for (const char* name : {"knock.ogg", "hum.ogg"}) {
    std::ifstream one(dir_ / "one" / "sounds" / name, std::ios::binary), two(dir_ / "two" / "sounds" / name);
    std::stringstream a, b;
    a << one.rdbuf();
    b << two.rdbuf();
    // Two missing or empty files would be equal too; the least size rules that out.
    EXPECT_GT(a.str().size(), 1000u) << name;
    EXPECT_EQ(a.str(), b.str()) << name << " differs between two renders";
  }
  const Decoded knock = DecodeOgg(dir_ / "one" / "sounds" / "knock.ogg");
  EXPECT_NEAR(knock.seconds(), 0.8, 0.001);
  EXPECT_LT(PeakDb(knock), -1.0);
  // Allows -26 to -6 dB over the loudest 0.2 s.
  EXPECT_NEAR(LoudestDb(knock), -16, 10);
  EXPECT_LT(EdgeDb(knock, 0.002, true), -35.0);
  const Decoded hum = DecodeOgg(dir_ / "one" / "sounds" / "hum.ogg");
  // A gap of 6 dB is about half the amplitude. The hum is steady and measured whole, while the
  // knock is measured at its loudest, as the two kinds are in the game's clips.
  EXPECT_LT(OverallDb(hum), LoudestDb(knock) - 6) << "ambience sits well below effects";
  EXPECT_LT(JoinJump(hum), 1.5);
}

}  // namespace
}  // namespace bake::test
