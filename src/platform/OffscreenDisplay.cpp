/*
 * Draws frames into a memory surface through a software renderer, so that pixels and screenshots
 * can be read straight from that surface. Present hands a draw list to the painter and remembers
 * it, and a repeat of the same list costs nothing. The painter uses the renderer and the renderer
 * writes to the surface, so they are built in that order and torn down in reverse.
 */
#include "platform/OffscreenDisplay.h"

#include <SDL_image.h>
#include <spdlog/spdlog.h>

#include <stdexcept>

#include "platform/SameFrame.h"
#include "platform/SurfaceTools.h"

namespace platform {

OffscreenDisplay::OffscreenDisplay(engine::PixelSize size, const std::filesystem::path& contentFolder,
                                   SdlTextEngine& text)
    : size_(size), surface_(MakeSurface(size.width, size.height)) {
  if (!surface_) throw std::runtime_error(std::string("Cannot make an offscreen picture: ") + SDL_GetError());
  renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
  if (!renderer_) throw std::runtime_error(std::string("Cannot draw offscreen: ") + SDL_GetError());
  painter_ = std::make_unique<Painter>(*renderer_, contentFolder, text);
  painter_->ShowAt(size);
}

void OffscreenDisplay::Present(const engine::DrawList& list) {
  // The flag makes the first list draw even if it equals the empty last_.
  if (drawn_ && SameFrame(list, last_)) return;
  painter_->Draw(list, size_);
  SDL_RenderPresent(renderer_.get());
  last_ = list;
  drawn_ = true;
}

bool OffscreenDisplay::SaveScreenshot(const std::filesystem::path& file) {
  if (IMG_SavePNG(surface_.get(), file.string().c_str()) != 0) {
    spdlog::error("Cannot save the screenshot {}: {}", file.string(), IMG_GetError());
    return false;
  }
  return true;
}

Rgba OffscreenDisplay::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {};
  // The pitch counts bytes, so the row is found before the cast to 32-bit pixels. 0xFF102030 gives
  // r 16, g 32, b 48, a 255.
  const auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
  const uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
  return {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p),
          static_cast<uint8_t>(p >> 24)};
}

}  // namespace platform
