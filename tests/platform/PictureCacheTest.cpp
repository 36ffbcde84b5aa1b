#include "platform/PictureCache.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <webp/encode.h>

#include <chrono>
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
    SurfacePtr read = PictureCache::Read(file);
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
  EXPECT_FALSE(PictureCache::Read(content_ / "pictures/missing.webp"));
  WriteFile(content_ / "pictures/cut.webp", reinterpret_cast<const uint8_t*>("RIFF\x10\0\0\0WEBPVP8L"), 16);
  EXPECT_FALSE(PictureCache::Read(content_ / "pictures/cut.webp"));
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

}  // namespace
}  // namespace platform
