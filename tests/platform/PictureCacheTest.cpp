#include "platform/PictureCache.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <webp/encode.h>
#include <webp/mux.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <thread>

#include "platform/SurfaceTools.h"

namespace platform {
namespace {

// A picture with every channel varying, and its alpha running from clear to solid.
SurfacePtr Gradient(int width, int height) {
  SurfacePtr surface = MakeSurface(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const auto a = static_cast<uint32_t>(255 * x / (width - 1)), r = static_cast<uint32_t>(255 * y / (height - 1));
      const uint32_t g = (x * 7 + y * 3) & 0xFF, b = (x * y) & 0xFF;
      static_cast<uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x] = a << 24 | r << 16 | g << 8 | b;
    }
  return surface;
}

void WriteFile(const std::filesystem::path& file, const uint8_t* data, size_t size) {
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

class PictureCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    content_ = std::filesystem::path(::testing::TempDir()) /
               ("picture-cache-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(content_);
    std::filesystem::create_directories(content_ / "pictures");
    target_ = MakeSurface(64, 64);
    renderer_.reset(SDL_CreateSoftwareRenderer(target_.get()));
    ASSERT_TRUE(renderer_);
  }

  // Writes the gradient as WebP: lossless, or lossy with or without its alpha.
  std::string Write(const std::string& name, bool lossless, bool alpha) {
    SurfacePtr picture = Gradient(61, 37);
    const auto* pixels = static_cast<const uint8_t*>(picture->pixels);
    uint8_t* encoded = nullptr;
    size_t size = 0;
    if (lossless) {
      size = WebPEncodeLosslessBGRA(pixels, picture->w, picture->h, picture->pitch, &encoded);
    } else if (alpha) {
      size = WebPEncodeBGRA(pixels, picture->w, picture->h, picture->pitch, 80, &encoded);
    } else {
      std::vector<uint8_t> bgr;
      for (int i = 0; i < picture->w * picture->h; ++i) bgr.insert(bgr.end(), pixels + 4 * i, pixels + 4 * i + 3);
      size = WebPEncodeBGR(bgr.data(), picture->w, picture->h, picture->w * 3, 80, &encoded);
    }
    EXPECT_GT(size, 0u);
    WriteFile(content_ / "pictures" / name, encoded, size);
    WebPFree(encoded);
    return "pictures/" + name;
  }

  // Waits for the workers to have decoded this many pictures.
  bool Decoded(PictureCache& cache, size_t count) {
    for (int i = 0; i < 500 && cache.DecodedCount() < count; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return cache.DecodedCount() == count;
  }

  std::filesystem::path content_;
  SurfacePtr target_;
  RendererPtr renderer_;
};

TEST_F(PictureCacheTest, WebpReadsAsTheImageLibraryReadsIt) {
  const struct {
    const char* name;
    bool lossless, alpha;
  } kCases[] = {{"lossless.webp", true, true}, {"lossy-alpha.webp", false, true}, {"lossy-solid.webp", false, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path file = content_ / Write(c.name, c.lossless, c.alpha);
    SurfacePtr loaded(IMG_Load(file.c_str()));
    ASSERT_TRUE(loaded);
    SurfacePtr expected = ToArgb(*loaded);
    SurfacePtr read = PictureCache::Read(file).surface;
    ASSERT_TRUE(read);
    ASSERT_EQ(read->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888));
    ASSERT_EQ(read->w, expected->w);
    ASSERT_EQ(read->h, expected->h);
    for (int y = 0; y < read->h; ++y)
      ASSERT_EQ(std::memcmp(static_cast<uint8_t*>(read->pixels) + y * read->pitch,
                            static_cast<uint8_t*>(expected->pixels) + y * expected->pitch, 4 * read->w),
                0)
          << "row " << y;
  }
  EXPECT_FALSE(PictureCache::Read(content_ / "pictures/missing.webp").surface);
  WriteFile(content_ / "pictures/cut.webp", reinterpret_cast<const uint8_t*>("RIFF\x10\0\0\0WEBPVP8L"), 16);
  EXPECT_FALSE(PictureCache::Read(content_ / "pictures/cut.webp").surface);
}

// Pictures named in advance become textures over several frames, so that a frame that draws them reads nothing.
TEST_F(PictureCacheTest, UploadsPreloadedPicturesAFewAtATime) {
  PictureCache cache(*renderer_, content_, false);
  const std::vector<std::string> files = {Write("a.webp", true, true), Write("b.webp", true, true),
                                          Write("c.webp", false, false)};
  cache.Preload(files);
  ASSERT_TRUE(Decoded(cache, 3));
  cache.Upload(std::chrono::microseconds(0));
  EXPECT_EQ(cache.DecodedCount(), 2u) << "a spent budget still makes one texture";
  EXPECT_FALSE(cache.Ready(files));
  cache.Upload(std::chrono::seconds(10));
  EXPECT_EQ(cache.DecodedCount(), 0u);
  EXPECT_TRUE(cache.Ready(files));
  std::filesystem::remove_all(content_ / "pictures");
  for (const std::string& file : files) EXPECT_TRUE(cache.Get(file)) << file;
}

TEST_F(PictureCacheTest, ReleasedPicturesAreNotUploaded) {
  PictureCache cache(*renderer_, content_, false);
  const std::string kept = Write("kept.webp", true, true), gone = Write("gone.webp", true, true);
  cache.Preload({kept, gone});
  ASSERT_TRUE(Decoded(cache, 2));
  cache.Release({gone});
  EXPECT_EQ(cache.DecodedCount(), 1u);
  cache.Upload(std::chrono::seconds(10));
  std::filesystem::remove_all(content_ / "pictures");
  EXPECT_TRUE(cache.Get(kept));
  EXPECT_FALSE(cache.Get(gone)) << "its pixels went with the release, so it is read again, and the file is gone";
}

std::pair<int, int> SizeOf(SDL_Texture* texture) {
  int width = 0, height = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  return {width, height};
}

// Pictures are kept at the size the window shows them, in steps of an eighth and never enlarged; a window of another
// size has them decoded again beside the game, and the old texture draws until the new one is in.
TEST_F(PictureCacheTest, KeepsPicturesAtTheSizeShownAndDecodesThemAgainWhenItChanges) {
  PictureCache cache(*renderer_, content_, false);
  const std::string file = Write("a.webp", true, true);  // 61 x 37
  EXPECT_EQ(SizeOf(cache.Get(file)), (std::pair{61, 37}));
  cache.ShowAt(0.6f);
  EXPECT_EQ(cache.Factor(), 0.625f);
  EXPECT_EQ(SizeOf(cache.Get(file)), (std::pair{61, 37}));
  ASSERT_TRUE(Decoded(cache, 1));
  EXPECT_EQ(cache.Upload(std::chrono::seconds(10)), std::vector<std::string>{file});
  EXPECT_EQ(SizeOf(cache.Get(file)), (std::pair{38, 23}));

  cache.ShowAt(2.5f);
  EXPECT_EQ(cache.Factor(), 1.0f);
  ASSERT_TRUE(Decoded(cache, 1));
  cache.Upload(std::chrono::seconds(10));
  EXPECT_EQ(SizeOf(cache.Get(file)), (std::pair{61, 37}));
}

// A picture decoded for the old size while the window changed is drawn, then decoded again.
TEST_F(PictureCacheTest, APictureDecodedBeforeTheWindowChangedIsDecodedAgain) {
  PictureCache cache(*renderer_, content_, false);
  const std::string late = Write("late.webp", true, true);
  cache.Preload({late});
  ASSERT_TRUE(Decoded(cache, 1));
  cache.ShowAt(0.5f);
  cache.Upload(std::chrono::microseconds(0));  // one texture, before the decoding again can come in
  EXPECT_EQ(SizeOf(cache.Get(late)), (std::pair{61, 37}));
  ASSERT_TRUE(Decoded(cache, 1));
  cache.Upload(std::chrono::seconds(10));
  EXPECT_EQ(SizeOf(cache.Get(late)), (std::pair{31, 19}));
}

// A shrunk picture's edge is averaged with its alpha: the transparent pixels beside it lend it no colour, whether
// the textures keep straight alpha or premultiplied.
TEST_F(PictureCacheTest, AShrunkEdgeKeepsItsColour) {
  SurfacePtr picture = MakeSurface(6, 2);  // three clear black columns, then three white
  SDL_Rect white{3, 0, 3, 2};
  SDL_FillRect(picture.get(), &white, 0xFFFFFFFF);
  uint8_t* encoded = nullptr;
  const size_t size =
      WebPEncodeLosslessBGRA(static_cast<const uint8_t*>(picture->pixels), 6, 2, picture->pitch, &encoded);
  ASSERT_GT(size, 0u);
  WriteFile(content_ / "pictures/edge.webp", encoded, size);
  WebPFree(encoded);
  for (const bool premultiplied : {false, true}) {
    SCOPED_TRACE(premultiplied ? "premultiplied" : "straight");
    SurfacePtr read = PictureCache::Read(content_ / "pictures/edge.webp", 0.5f, premultiplied).surface;
    ASSERT_TRUE(read);
    ASSERT_EQ(read->w, 3);
    const uint32_t edge = static_cast<const uint32_t*>(read->pixels)[1];
    const uint32_t alpha = edge >> 24, red = (edge >> 16) & 0xFF;
    EXPECT_NEAR(alpha, 128, 3);
    EXPECT_NEAR(red, premultiplied ? alpha : 255, 3);
  }
}

// Writes a picture as the bake writes a large one: bands of rows, each a lossless frame of one file.
void WriteBands(const std::filesystem::path& file, const SDL_Surface& picture, int rows) {
  WebPMux* mux = WebPMuxNew();
  std::vector<uint8_t*> bands;
  for (int top = 0; top < picture.h; top += rows) {
    uint8_t* encoded = nullptr;
    const size_t size = WebPEncodeLosslessBGRA(static_cast<const uint8_t*>(picture.pixels) + top * picture.pitch,
                                               picture.w, std::min(rows, picture.h - top), picture.pitch, &encoded);
    ASSERT_GT(size, 0u);
    bands.push_back(encoded);
    WebPMuxFrameInfo frame{};
    frame.bitstream = {encoded, size};
    frame.y_offset = top;
    frame.id = WEBP_CHUNK_ANMF;
    frame.blend_method = WEBP_MUX_NO_BLEND;
    ASSERT_EQ(WebPMuxPushFrame(mux, &frame, 0), WEBP_MUX_OK);
  }
  WebPData whole{};
  const WebPMuxAnimParams once{0, 1};
  ASSERT_EQ(WebPMuxSetAnimationParams(mux, &once), WEBP_MUX_OK);
  ASSERT_EQ(WebPMuxSetCanvasSize(mux, picture.w, picture.h), WEBP_MUX_OK);
  ASSERT_EQ(WebPMuxAssemble(mux, &whole), WEBP_MUX_OK);
  WriteFile(file, whole.bytes, whole.size);
  WebPDataClear(&whole);
  WebPMuxDelete(mux);
  for (uint8_t* band : bands) WebPFree(band);
}

// The largest difference of any channel between two pictures of one size.
int LargestDifference(const SDL_Surface& a, const SDL_Surface& b) {
  int largest = 0;
  for (int y = 0; y < a.h; ++y)
    for (int x = 0; x < a.w * 4; ++x)
      largest = std::max(largest, std::abs(static_cast<const uint8_t*>(a.pixels)[y * a.pitch + x] -
                                           static_cast<const uint8_t*>(b.pixels)[y * b.pitch + x]));
  return largest;
}

// Each band is shrunk on its own into its rows: at an eighth of the size its edges fall on whole rows, and elsewhere
// the bands still meet without a gap.
TEST_F(PictureCacheTest, APictureInBandsReadsAsTheWholeAtEverySize) {
  SurfacePtr picture = Gradient(64, 40);
  uint8_t* encoded = nullptr;
  const size_t size = WebPEncodeLosslessBGRA(static_cast<const uint8_t*>(picture->pixels), picture->w, picture->h,
                                             picture->pitch, &encoded);
  WriteFile(content_ / "pictures/whole.webp", encoded, size);
  WebPFree(encoded);
  WriteBands(content_ / "pictures/bands.webp", *picture, 16);
  for (const float factor : {1.0f, 0.625f, 0.5f, 0.3f}) {
    for (const bool premultiplied : {false, true}) {
      SCOPED_TRACE(testing::Message() << factor << (premultiplied ? " premultiplied" : ""));
      const PictureCache::Picture whole = PictureCache::Read(content_ / "pictures/whole.webp", factor, premultiplied);
      const PictureCache::Picture bands = PictureCache::Read(content_ / "pictures/bands.webp", factor, premultiplied);
      ASSERT_TRUE(whole.surface && bands.surface);
      ASSERT_EQ(std::pair(bands.surface->w, bands.surface->h), std::pair(whole.surface->w, whole.surface->h));
      EXPECT_FALSE(bands.opaque);
      if (factor * 8 == std::floor(factor * 8)) {
        EXPECT_EQ(LargestDifference(*bands.surface, *whole.surface), 0);
        continue;
      }
      // 16 rows at 0.3 are 4.8: the bands take 5, 5 and 2 rows, and every row is drawn.
      for (int y = 0; y < bands.surface->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(bands.surface->pixels) + y * bands.surface->pitch;
        EXPECT_TRUE(std::any_of(row, row + bands.surface->w * 4, [](uint8_t v) { return v != 0; })) << "row " << y;
      }
    }
  }
  // Cut inside its last band, the file is not read at all.
  const auto full = std::filesystem::file_size(content_ / "pictures/bands.webp");
  std::filesystem::resize_file(content_ / "pictures/bands.webp", full - 20);
  EXPECT_FALSE(PictureCache::Read(content_ / "pictures/bands.webp").surface);
}

}  // namespace
}  // namespace platform
