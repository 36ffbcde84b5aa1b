#include "platform/ScaledPictures.h"

#include <algorithm>

namespace platform {

namespace {

// About three seconds: long enough that a picture which comes and goes, or the still layers drawn again after a
// change, finds its scaled copy; short enough that a picture growing or shrinking leaves few behind.
constexpr uint64_t kUnusedFrames = 90;
// Pictures shrunk or grown from a few pixels are not worth a texture of their own.
constexpr int kSmallest = 8;

}  // namespace

SDL_Texture* ScaledPictures::Get(const std::string& file, SDL_Texture& original, int width, int height) {
  if (width < kSmallest || height < kSmallest) return nullptr;
  int originalWidth = 0, originalHeight = 0;
  if (SDL_QueryTexture(&original, nullptr, nullptr, &originalWidth, &originalHeight) != 0 ||
      (originalWidth == width && originalHeight == height))
    return nullptr;
  auto [found, made] = entries_.try_emplace(Key{file, width, height});
  Entry& entry = found->second;
  if (made) entry.firstFrame = frame_;
  entry.lastFrame = frame_;
  // A picture seen at this size only once may be on its way to another: a picture that grows or shrinks does not
  // make a texture in every frame.
  if (!entry.texture && entry.firstFrame != frame_) entry.texture = Scale(original, width, height);
  return entry.texture.get();
}

TexturePtr ScaledPictures::Scale(SDL_Texture& original, int width, int height) {
  TexturePtr scaled(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
  if (!scaled) return nullptr;
  SDL_Texture* target = SDL_GetRenderTarget(&renderer_);
  SDL_SetRenderTarget(&renderer_, scaled.get());
  // Copied without blending or tint, so that the scaled picture is what SDL's own scratch surface would hold.
  SDL_SetTextureBlendMode(&original, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(&original, 255, 255, 255);
  SDL_SetTextureAlphaMod(&original, 255);
  SDL_SetTextureScaleMode(&original, SDL_ScaleModeLinear);
  const bool copied = SDL_RenderCopy(&renderer_, &original, nullptr, nullptr) == 0;
  SDL_SetRenderTarget(&renderer_, target);
  if (!copied) return nullptr;
  SDL_SetTextureScaleMode(scaled.get(), SDL_ScaleModeNearest);
  return scaled;
}

void ScaledPictures::EndFrame() {
  std::erase_if(entries_, [this](const auto& entry) { return frame_ - entry.second.lastFrame > kUnusedFrames; });
  ++frame_;
}

void ScaledPictures::Release(const std::vector<std::string>& files) {
  std::erase_if(entries_, [&files](const auto& entry) {
    return std::find(files.begin(), files.end(), std::get<0>(entry.first)) != files.end();
  });
}

size_t ScaledPictures::Count() const {
  return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                           [](const auto& entry) { return entry.second.texture != nullptr; }));
}

}  // namespace platform
