/*
 * Checks that a cursor picture is read at the window's scale, and that failing to make a cursor
 * leaves SDL's current one alone. SetUp starts the dummy video and writes a lossless WebP into a
 * temporary content folder, from which each test's SystemCursor reads.
 */
#include "platform/SystemCursor.h"

#include <gtest/gtest.h>
#include <webp/encode.h>

#include <cstdlib>
#include <fstream>

#include "platform/SurfaceTools.h"

namespace platform {
namespace {

// A content folder with one cursor picture, 120 x 90, under SDL's dummy video.
class SystemCursorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before the video starts, since SDL picks its driver then.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    content_ = std::filesystem::path(::testing::TempDir()) / "system-cursor";
    std::filesystem::create_directories(content_ / "pictures");
    SurfacePtr picture = MakeSurface(120, 90);
    SDL_FillRect(picture.get(), nullptr, 0xFFC9A45C);
    uint8_t* encoded = nullptr;
    // The encoder reads each pixel as blue, green, red, alpha bytes and takes the pitch because
    // rows may be padded. It allocates the output itself, which is why WebPFree releases it.
    const size_t size = WebPEncodeLosslessBGRA(static_cast<const uint8_t*>(picture->pixels), picture->w, picture->h,
                                               picture->pitch, &encoded);
    std::ofstream(content_ / "pictures/Arrow.webp", std::ios::binary)
        .write(reinterpret_cast<const char*>(encoded), static_cast<std::streamsize>(size));
    WebPFree(encoded);
  }
  void TearDown() override {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Later tests in the same process would otherwise inherit the dummy driver.
    unsetenv("SDL_VIDEODRIVER");
  }
  std::filesystem::path content_;
};

TEST_F(SystemCursorTest, APictureIsReadAtTheWindowsScaleNeverLarger) {
  const SystemCursor cursor(content_);
  struct Case {
    float scale;
    int width, height;
  };
  // At 0.5 the 120 x 90 picture becomes 60 x 45; at 2 it stays 120 x 90 instead of growing to 240
  // x 180.
  for (const Case c : {Case{0.5f, 60, 45}, Case{1, 120, 90}, Case{2, 120, 90}}) {
    const SurfacePtr read = cursor.Picture("pictures/Arrow.webp", c.scale);
    ASSERT_TRUE(read) << c.scale;
    EXPECT_EQ(read->w, c.width) << c.scale;
    EXPECT_EQ(read->h, c.height) << c.scale;
  }
  EXPECT_FALSE(cursor.Picture("pictures/Missing.webp", 1));
}

// The dummy video has no cursors to make: the cursor stays the system's, and the game goes on.
TEST_F(SystemCursorTest, ACursorThatCannotBeMadeLeavesTheCursorAsItWas) {
  SystemCursor cursor(content_);
  SDL_Cursor* const before = SDL_GetCursor();
  // The arrow is asked for twice, so a repeat after a failure must fail as well.
  for (const char* picture : {"pictures/Missing.webp", "pictures/Arrow.webp", "pictures/Arrow.webp"})
    EXPECT_FALSE(cursor.Show(picture, 1)) << picture;
  cursor.Rescale(0.5f);
  EXPECT_EQ(SDL_GetCursor(), before);
}

}  // namespace
}  // namespace platform
