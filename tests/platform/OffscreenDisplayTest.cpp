#include "platform/OffscreenDisplay.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <webp/encode.h>

#include <cstdlib>
#include <fstream>

#include "engine/Viewport.h"
#include "platform/SurfaceTools.h"

namespace platform {
namespace {

const std::filesystem::path kFonts = std::filesystem::path(LOOSE_ENDS_CONTENT) / "fonts";
constexpr engine::Color kClear{0.2f, 0.2f, 0.2f, 1};

// A content folder with one picture: red on its left half, blue on its right.
class OffscreenDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // One folder for each test: ctest runs them side by side.
    content_ = std::filesystem::path(::testing::TempDir()) /
               ("offscreen-content-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(content_ / "pictures");
    SurfacePtr picture = MakeSurface(64, 32);
    SDL_Rect left{0, 0, 32, 32}, right{32, 0, 32, 32};
    SDL_FillRect(picture.get(), &left, 0xFFFF0000);
    SDL_FillRect(picture.get(), &right, 0xFF0000FF);
    ASSERT_EQ(IMG_SavePNG(picture.get(), (content_ / "pictures/probe.png").c_str()), 0);
  }

  static engine::DrawList Scene() {
    engine::DrawList list;
    list.clear = kClear;
    list.items.push_back(engine::PictureDraw{
        "pictures/probe.png", {-200, -100, 200, 100}, engine::Affine::Make({-600, 300}, 0, {1, 1}), {}, 1});
    // The same picture turned a quarter left: its red half now lies below.
    list.items.push_back(engine::PictureDraw{
        "pictures/probe.png", {-200, -100, 200, 100}, engine::Affine::Make({600, 300}, 90, {1, 1}), {}, 1});
    list.items.push_back(
        engine::RectDraw{{-100, -100, 100, 100}, engine::Affine::Make({0, -350}, 0, {1, 1}), {0, 1, 0, 1}});
    engine::TextStyle style;
    style.size = 80;
    style.align = engine::Align::Center;
    style.valign = engine::VAlign::Middle;
    list.items.push_back(engine::TextDraw{"Loose Ends", style, {-500, -60, 500, 60}, 80, {}, 1});
    return list;
  }

  std::filesystem::path content_;
  SdlTextEngine text_{kFonts};
};

struct Probe {
  engine::PixelSize size;
  bool barsAbove;  // taller windows get bars above and below, wider ones at the sides
};

TEST_F(OffscreenDisplayTest, DrawsEachKindWhereTheViewportPutsItAtEverySize) {
  for (const Probe probe : {Probe{{1280, 720}, false}, Probe{{900, 900}, true}, Probe{{2000, 700}, false}}) {
    SCOPED_TRACE(testing::Message() << probe.size.width << "x" << probe.size.height);
    OffscreenDisplay display(probe.size, content_, text_);
    display.Present(Scene());
    const engine::Viewport viewport = engine::Viewport::For(probe.size);
    const auto at = [&](engine::Vec2 canvas) {
      const engine::Vec2 p = viewport.ToPixels(canvas);
      return display.PixelAt(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    EXPECT_EQ(at({-700, 300}), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(at({-500, 300}), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(at({600, 200}), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(at({600, 400}), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(at({0, -350}), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(at({0, 500}), (Rgba{51, 51, 51, 255}));

    int ink = 0;
    for (float x = -500; x < 500; x += 2) {
      for (float y = -60; y < 60; y += 2) ink += at({x, y}).r > 200;
    }
    EXPECT_GT(ink, 500) << "the label is drawn in white";
    EXPECT_EQ(at({0, 150}), (Rgba{51, 51, 51, 255})) << "and stays in its box";

    const Rgba bar =
        probe.barsAbove ? display.PixelAt(probe.size.width / 2, 1) : display.PixelAt(1, probe.size.height / 2);
    if (probe.barsAbove || viewport.left >= 2) {
      EXPECT_EQ(bar, (Rgba{0, 0, 0, 255}));
    }
  }
}

// The black of a fade is an opaque picture over the whole canvas: what lies under it is left out, what shows through
// it or beside it is not, and what lies over it is drawn.
TEST_F(OffscreenDisplayTest, AnOpaqueCoverHidesOnlyWhatItCovers) {
  std::vector<uint8_t> black(22 * 12 * 3, 0);
  uint8_t* encoded = nullptr;
  const size_t size = WebPEncodeLosslessBGR(black.data(), 22, 12, 22 * 3, &encoded);
  ASSERT_GT(size, 0u);
  {
    std::ofstream out(content_ / "pictures/cover.webp", std::ios::binary);
    out.write(reinterpret_cast<const char*>(encoded), static_cast<std::streamsize>(size));
  }
  WebPFree(encoded);
  const engine::Box whole{-1100, -600, 1100, 600};
  const struct {
    const char* name;
    engine::Box box;
    float alpha;
    Rgba centre, edge;  // at the canvas's centre and near its left edge
  } kCases[] = {
      {"over all of it", whole, 1, {0, 0, 0, 255}, {0, 0, 0, 255}},
      {"half seen through", whole, 0.5f, {128, 0, 0, 255}, {26, 26, 26, 255}},
      {"not over its edge", {-1000, -600, 1100, 600}, 1, {0, 0, 0, 255}, {51, 51, 51, 255}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    OffscreenDisplay display({1280, 720}, content_, text_);
    engine::DrawList list;
    list.clear = kClear;
    list.items.push_back(engine::RectDraw{{-300, -300, 300, 300}, {}, {1, 0, 0, 1}});
    list.items.push_back(engine::PictureDraw{"pictures/cover.webp", c.box, {}, {}, c.alpha});
    list.items.push_back(engine::RectDraw{{500, -50, 600, 50}, {}, {0, 1, 0, 1}});
    display.Present(list);
    display.Present(list);  // the cover's texture is in from the first frame on
    const engine::Viewport viewport = engine::Viewport::For({1280, 720});
    const auto at = [&](engine::Vec2 canvas) {
      const engine::Vec2 p = viewport.ToPixels(canvas);
      return display.PixelAt(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    const auto near = [](Rgba a, Rgba b) {
      return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2 && a.a == b.a;
    };
    EXPECT_TRUE(near(at({0, 0}), c.centre));
    EXPECT_TRUE(near(at({-1050, 0}), c.edge));
    EXPECT_EQ(at({550, 0}), (Rgba{0, 255, 0, 255})) << "what lies over the cover";
  }
}

TEST_F(OffscreenDisplayTest, TintAndAlphaMixWithWhatIsBehind) {
  OffscreenDisplay display({600, 400}, content_, text_);
  engine::DrawList list;
  list.clear = {0, 0, 0, 1};
  list.items.push_back(engine::PictureDraw{"pictures/probe.png", {-400, -200, 400, 200}, {}, {1, 1, 1, 1}, 0.5f});
  display.Present(list);
  const Rgba half = display.PixelAt(200, 200);
  EXPECT_NEAR(half.r, 128, 3);
  EXPECT_EQ(half.b, 0);
}

TEST_F(OffscreenDisplayTest, TheTutorialMaskDarkensAllButItsHole) {
  for (const bool round : {true, false}) {
    OffscreenDisplay display({1280, 720}, content_, text_);
    engine::DrawList list;
    list.clear = {1, 1, 1, 1};
    list.items.push_back(engine::MaskDraw{{0, 0, 0, 0.8f}, {-200, -150, 200, 150}, round});
    display.Present(list);
    const engine::Viewport viewport = engine::Viewport::For(display.Size());
    const auto at = [&](engine::Vec2 canvas) {
      const engine::Vec2 p = viewport.ToPixels(canvas);
      return display.PixelAt(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    EXPECT_EQ(at({0, 0}).r, 255);
    EXPECT_EQ(at({150, 0}).r, 255);
    EXPECT_NEAR(at({0, 400}).r, 51, 2);
    EXPECT_NEAR(at({-1000, -550}).r, 51, 2) << "the corners are covered too";
    EXPECT_NEAR(at({1000, 550}).r, 51, 2);
    // A round hole leaves its box's corners dark; a rounded rectangle only the very tips.
    EXPECT_EQ(at({185, 135}).r < 128, round);
  }
}

TEST_F(OffscreenDisplayTest, AScreenshotIsThePngOfTheLastFrame) {
  OffscreenDisplay display({640, 360}, content_, text_);
  display.Present(Scene());
  const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "offscreen-shot.png";
  ASSERT_TRUE(display.SaveScreenshot(file));
  SurfacePtr loaded(IMG_Load(file.c_str()));
  ASSERT_TRUE(loaded);
  SurfacePtr shot = ToArgb(*loaded);
  EXPECT_EQ(shot->w, 640);
  EXPECT_EQ(shot->h, 360);
  const auto* pixels = static_cast<const uint32_t*>(shot->pixels);
  const engine::Vec2 green = engine::Viewport::For({640, 360}).ToPixels({0, -350});
  EXPECT_EQ(pixels[static_cast<int>(green.y) * shot->pitch / 4 + static_cast<int>(green.x)], 0xFF00FF00u);

  EXPECT_FALSE(display.SaveScreenshot(content_ / "no-such-folder" / "shot.png"));
}

// Speech, paper and headings in three scripts, with both legibility aids, over a busy picture and under the mask.
TEST_F(OffscreenDisplayTest, LabelsOfEveryScriptAreDrawnLegibly) {
  engine::DrawList list;
  list.items.push_back(engine::PictureDraw{"pictures/probe.png", {-1100, -600, 1100, 600}, {}, {}, 1});
  const auto label = [&](std::string text, engine::Font font, engine::Box box, engine::Legibility legibility,
                         engine::Align align, bool bold = false, bool italic = false) {
    engine::TextStyle style;
    style.font = font;
    style.size = 56;
    style.align = align;
    style.bold = bold;
    style.italic = italic;
    style.legibility = legibility;
    list.items.push_back(engine::TextDraw{std::move(text), style, box, 56, {}, 1});
  };
  using engine::Align;
  using engine::Font;
  using engine::Legibility;
  label("Nobody saw a thing. Nobody ever does, if you tidy up properly.", Font::Speech, {-1000, 300, -100, 560},
        Legibility::Outline, Align::Left);
  label("Никто ничего не видел. Так всегда, если прибраться как следует.", Font::Speech, {100, 300, 1000, 560},
        Legibility::Band, Align::Right, true);
  label("誰も何も見なかった。きちんと片付ければ、いつもそうだ。", Font::Heading, {-1000, -100, -100, 200},
        Legibility::Band, Align::Center, true);
  label("没有人看到任何东西。只要收拾干净，总是如此。", Font::Paper, {100, -100, 1000, 200}, Legibility::Outline,
        Align::Center);
  label("CASE FILE 07 — Заметки", Font::Heading, {-1000, -450, 0, -300}, Legibility::None, Align::Left, true);
  label("Typed on the landlord's old machine.", Font::Paper, {0, -450, 1000, -300}, Legibility::None, Align::Right,
        false, true);
  list.items.push_back(engine::MaskDraw{{0, 0, 0, 0.55f}, {-1080, -580, 1080, 580}, false});
  for (const engine::PixelSize size : {engine::PixelSize{1280, 720}, engine::PixelSize{900, 900}}) {
    OffscreenDisplay display(size, content_, text_);
    display.Present(list);
    const std::filesystem::path file =
        std::filesystem::path(::testing::TempDir()) /
        ("platform-labels-" + std::to_string(size.width) + "x" + std::to_string(size.height) + ".png");
    ASSERT_TRUE(display.SaveScreenshot(file));
    const engine::Viewport viewport = engine::Viewport::For(size);
    int white = 0, dark = 0;
    for (float x = -1000; x < -100; x += 3) {
      for (float y = 300; y < 560; y += 3) {
        const engine::Vec2 p = viewport.ToPixels({x, y});
        const Rgba c = display.PixelAt(static_cast<int>(p.x), static_cast<int>(p.y));
        white += c.r > 220 && c.g > 220;
        dark += c.r < 40 && c.b < 40;
      }
    }
    EXPECT_GT(white, 400) << "the glyphs";
    EXPECT_GT(dark, 200) << "their dark edge";
  }
}

TEST_F(OffscreenDisplayTest, AMissingPictureIsSkippedAndTheRestDrawn) {
  OffscreenDisplay display({640, 360}, content_, text_);
  engine::DrawList list = Scene();
  list.items.insert(list.items.begin(), engine::PictureDraw{"pictures/gone.webp", {-1000, -600, 1000, 600}, {}, {}, 1});
  display.Present(list);
  const engine::Vec2 green = engine::Viewport::For({640, 360}).ToPixels({0, -350});
  EXPECT_EQ(display.PixelAt(static_cast<int>(green.x), static_cast<int>(green.y)), (Rgba{0, 255, 0, 255}));
}

TEST_F(OffscreenDisplayTest, PreloadedPicturesDrawAndReleasedOnesComeBackWhenNeeded) {
  OffscreenDisplay display({640, 360}, content_, text_);
  display.Preload({"pictures/probe.png", "pictures/gone.webp"});
  display.Present(Scene());
  display.Release({"pictures/probe.png"});
  engine::DrawList moved = Scene();
  std::get<engine::PictureDraw>(moved.items[0]).alpha = 0.99f;
  display.Present(moved);
  const engine::Vec2 red = engine::Viewport::For({640, 360}).ToPixels({-700, 300});
  EXPECT_GT(display.PixelAt(static_cast<int>(red.x), static_cast<int>(red.y)).r, 240);
}

// Frames whose first layers stand still draw those from a kept picture, and the mask from one of its own. Whatever
// changes from frame to frame, in front of the still layers or among them, each frame must come out pixel for pixel
// as if drawn afresh.
TEST_F(OffscreenDisplayTest, KeptStillLayersDrawTheSamePixelsAsAFreshFrame) {
  // A picture moving in front, the first layer fading, the ground changing, and the tutorial's mask over it all, gone
  // for a frame and back.
  const auto frame = [](float x, float firstAlpha, engine::Color clear, float holeX = 0, bool mask = true) {
    engine::DrawList list = Scene();
    list.clear = clear;
    std::get<engine::PictureDraw>(list.items[0]).alpha = firstAlpha;
    list.items.push_back(engine::PictureDraw{
        "pictures/probe.png", {-100, -50, 100, 50}, engine::Affine::Make({x, 0}, 0, {1, 1}), {1, 1, 1, 0.7f}, 1});
    if (mask) list.items.push_back(engine::MaskDraw{{0, 0, 0, 0.6f}, {holeX - 200, -150, holeX + 200, 150}, true});
    return list;
  };
  const std::vector<engine::DrawList> frames = {
      frame(0, 1, kClear),        frame(0, 1, kClear),
      frame(40, 1, kClear),       frame(80, 1, kClear),
      frame(80, 1, kClear),       frame(80, 0.5f, kClear),
      frame(120, 0.5f, kClear),   frame(120, 0.5f, {0, 0, 0, 1}),
      frame(160, 1, kClear),      frame(160, 1, kClear, 300),
      frame(160, 1, kClear, 300), frame(160, 1, kClear, 300, false),
      frame(160, 1, kClear, 300),
  };
  constexpr engine::PixelSize kSize{640, 360};
  OffscreenDisplay kept(kSize, content_, text_);
  for (size_t i = 0; i < frames.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "frame " << i);
    kept.Present(frames[i]);
    OffscreenDisplay fresh(kSize, content_, text_);
    fresh.Present(frames[i]);
    int differ = 0;
    for (int y = 0; y < kSize.height; ++y)
      for (int x = 0; x < kSize.width; ++x) differ += !(kept.PixelAt(x, y) == fresh.PixelAt(x, y));
    EXPECT_EQ(differ, 0);
  }
}

// Pictures drawn often at one size are kept scaled to it. Drawn from the scaled copy, a picture must come out pixel
// for pixel as SDL draws it from the original: inside the window, past its edge, and cut by the canvas's edge where
// the window has bars, faded and tinted.
TEST_F(OffscreenDisplayTest, PicturesKeptScaledDrawTheSamePixelsAsTheOriginal) {
  // Colour and opacity change across the picture, so that any shift in its sampling shows.
  SurfacePtr ramp = MakeSurface(301, 157);
  auto* pixels = static_cast<uint32_t*>(ramp->pixels);
  for (int y = 0; y < ramp->h; ++y)
    for (int x = 0; x < ramp->w; ++x) {
      const auto alpha = static_cast<uint32_t>(40 + (x * 215) / ramp->w), red = static_cast<uint32_t>((x * 7) % 256);
      const auto green = static_cast<uint32_t>((y * 5) % 256), blue = static_cast<uint32_t>((x * y) % 256);
      pixels[y * ramp->pitch / 4 + x] = alpha << 24 | red << 16 | green << 8 | blue;
    }
  ASSERT_EQ(IMG_SavePNG(ramp.get(), (content_ / "pictures/ramp.png").c_str()), 0);
  const auto picture = [](engine::Box box, engine::Vec2 at, engine::Color tint, float alpha) {
    return engine::PictureDraw{"pictures/ramp.png", box, engine::Affine::Make(at, 0, {1, 1}), tint, alpha};
  };
  // The last item moves, so that every frame is drawn, the others from their scaled copies once kept.
  const auto frame = [&](float x) {
    engine::DrawList list;
    list.clear = kClear;
    list.items.push_back(picture({-1100, -600, 1100, 600}, {}, {1, 1, 1, 1}, 1));
    list.items.push_back(picture({-333, -171, 333, 171}, {-123.4f, 87.6f}, {1, 0.8f, 0.6f, 1}, 0.7f));
    list.items.push_back(picture({-400, -200, 400, 200}, {-1050, -500}, {1, 1, 1, 1}, 1));
    list.items.push_back(picture({-300, -300, 300, 300}, {0, 650}, {1, 1, 1, 1}, 0.9f));
    list.items.push_back(
        engine::RectDraw{{-20, -20, 20, 20}, engine::Affine::Make({x, -560}, 0, {1, 1}), {1, 1, 1, 1}});
    return list;
  };
  for (const engine::PixelSize size :
       {engine::PixelSize{1280, 720}, engine::PixelSize{900, 900}, engine::PixelSize{2000, 700}}) {
    SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
    OffscreenDisplay kept(size, content_, text_);
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(testing::Message() << "frame " << i);
      const engine::DrawList list = frame(static_cast<float>(i) * 50);
      kept.Present(list);
      OffscreenDisplay fresh(size, content_, text_);
      fresh.Present(list);
      int differ = 0;
      for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) differ += !(kept.PixelAt(x, y) == fresh.PixelAt(x, y));
      EXPECT_EQ(differ, 0);
    }
  }
}

}  // namespace
}  // namespace platform
