#include "platform/ScaledPictures.h"

#include <gtest/gtest.h>

#include "platform/SurfaceTools.h"

namespace platform {
namespace {

class ScaledPicturesTest : public ::testing::Test {
 protected:
  SurfacePtr screen_ = MakeSurface(200, 200);
  RendererPtr renderer_{SDL_CreateSoftwareRenderer(screen_.get())};
  TexturePtr original_{SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 64, 32)};
  ScaledPictures scaled_{*renderer_};
};

// A scaled copy is made only for a size asked for in more than one frame, so that a picture that grows or shrinks
// does not make a texture in every frame; it goes with its room, or when it has not been drawn for a while.
TEST_F(ScaledPicturesTest, KeepsOnlyTheSizesDrawnInMoreThanOneFrame) {
  const auto get = [&](const std::string& file, int width) {
    return scaled_.Get(file, *original_, width, width / 2) != nullptr;
  };
  EXPECT_FALSE(get("a.png", 40)) << "the first frame at a size";
  EXPECT_FALSE(get("a.png", 40)) << "nor again in the same frame";
  for (int frame = 1; frame <= 5; ++frame) {
    scaled_.EndFrame();
    EXPECT_TRUE(get("a.png", 40)) << "a later frame at the same size";
    EXPECT_FALSE(get("b.png", 40 + frame * 2)) << "a picture growing every frame";
  }
  EXPECT_FALSE(get("a.png", 64)) << "its own size needs no copy";
  EXPECT_FALSE(get("a.png", 4)) << "nor a few pixels";
  EXPECT_EQ(scaled_.Count(), 1u);

  scaled_.Release({"a.png"});
  EXPECT_EQ(scaled_.Count(), 0u);
  scaled_.EndFrame();
  EXPECT_FALSE(get("a.png", 40)) << "released: asked for afresh";
  scaled_.EndFrame();
  EXPECT_TRUE(get("a.png", 40));
  for (int frame = 0; frame < 200; ++frame) scaled_.EndFrame();
  EXPECT_EQ(scaled_.Count(), 0u) << "not drawn for a while";
}

}  // namespace
}  // namespace platform
