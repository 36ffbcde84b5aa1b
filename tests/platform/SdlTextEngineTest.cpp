/*
 * Runs the text engine on the real faces in the content folder and checks three stages: cutting
 * text into runs by face, wrapping it into lines, and rendering a label to a surface. Style builds
 * the request that each test passes on, and each test makes its own FontSet or SdlTextEngine, so
 * only the font path is shared. Expected sizes are mostly relative, one layout or picture measured
 * against another, so few exact pixel counts are tied to the faces.
 */
#include "platform/SdlTextEngine.h"

#include <gtest/gtest.h>

#include <numeric>

namespace platform {
namespace {

const std::filesystem::path kFonts = std::filesystem::path(LOOSE_ENDS_CONTENT) / "fonts";

engine::TextStyle Style(engine::Font font, float size = 40) {
  engine::TextStyle style;
  style.font = font;
  style.size = size;
  return style;
}

// Glyphs that a face lacks come from a fallback face, and each run is drawn by one face.
TEST(FontSetTest, CutsTextIntoRunsOfTheFaceThatHasTheLetters) {
  FontSet fonts(kFonts);
  struct Case {
    engine::Font font;
    std::string text;
    size_t runs;
  };
  // A run ends only where the face changes: "The 清洁工 comes" gives Latin, Chinese, Latin, so 3,
  // while the comma and space in "Привет, мир" stay with their neighbours and leave 1.
  for (const Case& c :
       {Case{engine::Font::Speech, "Hello, world", 1}, Case{engine::Font::Speech, "Привет, мир", 1},
        Case{engine::Font::Heading, "Привет, мир", 1}, Case{engine::Font::Heading, "Fixer Чистильщик", 2},
        Case{engine::Font::Speech, "The 清洁工 comes", 3}, Case{engine::Font::Paper, "死体を隠せ", 1}}) {
    SCOPED_TRACE(c.text);
    const std::vector<FontSet::Run> runs = fonts.Runs(c.text, Style(c.font), 40);
    ASSERT_EQ(runs.size(), c.runs);
    // Joined in order, the runs must give back the text byte for byte, so no cut drops or repeats
    // a letter.
    EXPECT_EQ(std::accumulate(runs.begin(), runs.end(), std::string(),
                              [](std::string s, const FontSet::Run& r) { return s + r.text; }),
              c.text);
    for (const FontSet::Run& run : runs) EXPECT_NE(run.font, nullptr);
    if (c.runs > 1) {
      EXPECT_NE(runs[0].font, runs[1].font);
    }
  }
  // A count of 1 doesn't tell which face was taken, so the heading's Cyrillic face is compared
  // with its Latin one.
  EXPECT_NE(fonts.Runs("Привет", Style(engine::Font::Heading), 40)[0].font,
            fonts.Runs("Hello", Style(engine::Font::Heading), 40)[0].font);
}

struct WrapCase {
  const char* script;
  engine::Font font;
  std::string text;
  float maxWidth;
};

TEST(SdlTextEngineTest, WrapsEveryScriptWithinTheWidth) {
  SdlTextEngine text(kFonts);
  for (const WrapCase& c : {
           WrapCase{"Latin", engine::Font::Speech, "The fixer makes a body disappear without leaving a trace.", 500},
           WrapCase{"Cyrillic", engine::Font::Heading, "Чистильщик прячет тело и не оставляет никаких следов.", 500},
           WrapCase{"Chinese", engine::Font::Speech, "清洁工让尸体消失得无影无踪，没有留下任何痕迹。", 400},
           WrapCase{"Japanese", engine::Font::Paper, "掃除屋は痕跡を残さずに死体を消してしまう。", 400},
       }) {
    SCOPED_TRACE(c.script);
    const engine::TextLayout layout = text.Layout(c.text, Style(c.font), c.maxWidth);
    // With a single line, the text would have fitted and nothing below would test a break.
    EXPECT_GE(layout.lines.size(), 2u);
    std::string joined;
    for (const std::string& line : layout.lines) {
      EXPECT_FALSE(line.empty());
      // Each line is measured again at a width too large to wrap it, which gives its natural
      // width; the half unit allows for rounding.
      EXPECT_LE(text.Layout(line, Style(c.font), 1e6f).width, c.maxWidth + 0.5f) << line;
      joined += line;
    }
    std::string squeezed = c.text;
    // A break may swallow the space it falls on, so spaces are taken out of both sides before
    // comparing.
    std::erase(squeezed, ' ');
    std::erase(joined, ' ');
    EXPECT_EQ(joined, squeezed) << "no text is lost or repeated";
    EXPECT_LE(layout.width, c.maxWidth + 0.5f);
  }
}

TEST(SdlTextEngineTest, KeepsHardBreaksAndLongWordsAndCanStayOnOneLine) {
  SdlTextEngine text(kFonts);
  EXPECT_EQ(text.Layout("one\ntwo", Style(engine::Font::Speech), 1000).lines, (std::vector<std::string>{"one", "two"}));
  // A word wider than the limit stays whole on its own line and overflows, so callers can't count
  // on the width being kept.
  EXPECT_EQ(text.Layout("Unbreakable", Style(engine::Font::Speech), 10).lines,
            (std::vector<std::string>{"Unbreakable"}));
  engine::TextStyle oneLine = Style(engine::Font::Speech);
  oneLine.wrap = false;
  EXPECT_EQ(text.Layout("a long line that would wrap", oneLine, 50).lines.size(), 1u);
  const engine::TextLayout big = text.Layout("Size", Style(engine::Font::Speech, 80), 1000);
  const engine::TextLayout small = text.Layout("Size", Style(engine::Font::Speech, 40), 1000);
  // Glyph widths needn't scale exactly, hence the margin of 5%: a small width of 100 allows 195 to
  // 205.
  EXPECT_NEAR(big.width, 2 * small.width, small.width * 0.05f);
}

TEST(SdlTextEngineTest, RendersALabelAtItsPixelSizeWithOutlineAndBand) {
  SdlTextEngine text(kFonts);
  engine::TextDraw draw{"Hello 世界", Style(engine::Font::Heading, 50), {-400, -50, 400, 50}, 50, {}, 1};
  const TextImage plain = text.Render(draw, 1.0f);
  ASSERT_TRUE(plain.surface);
  // 50 * 1.2 is 60, so heights from 40 to 80 pass.
  EXPECT_NEAR(plain.surface->h, 50 * 1.2, 20);
  const TextImage doubled = text.Render(draw, 2.0f);
  EXPECT_NEAR(doubled.surface->w, 2 * plain.surface->w, 4) << "drawn at its pixel size, not stretched";
  EXPECT_TRUE(plain.band.Empty());

  draw.style.legibility = engine::Legibility::Outline;
  EXPECT_GT(text.Render(draw, 1.0f).surface->w, plain.surface->w);
  draw.style.legibility = engine::Legibility::Band;
  const TextImage banded = text.Render(draw, 1.0f);
  EXPECT_LT(banded.band.x0, banded.box.x0);
  EXPECT_GT(banded.band.y1, banded.box.y1 - 1);
  // Empty text gives no surface, so the result has to be tested before use.
  EXPECT_FALSE(text.Render({"", Style(engine::Font::Speech), {0, 0, 100, 100}, 40, {}, 1}, 1.0f).surface);
}

}  // namespace
}  // namespace platform
