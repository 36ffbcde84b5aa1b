#include "platform/SdlDisplay.h"

#include <SDL_image.h>
#include <spdlog/spdlog.h>

#include "platform/SameFrame.h"
#include "platform/SurfaceTools.h"

namespace platform {

SdlDisplay::SdlDisplay(Window& window, const std::filesystem::path& contentFolder, SdlTextEngine& text)
    : window_(window), painter_(window.Renderer(), contentFolder, text) {
  painter_.ShowAt(window.DrawableSize());  // before the first pictures are asked for
}

void SdlDisplay::Present(const engine::DrawList& list) {
  // Textures of the next room are made a few each frame while the screen fades, not all in the frame that shows it.
  const bool changed = painter_.Upload(kUploadBudget);
  const engine::PixelSize size = window_.DrawableSize();
  if (!changed && drawn_ && size == lastSize_ && window_.Exposures() == lastExposures_ && SameFrame(list, last_))
    return;
  if (window_.TargetResets() != lastTargetResets_) painter_.ForgetStillLayers();
  lastTargetResets_ = window_.TargetResets();
  painter_.Draw(list, size);
  SDL_RenderPresent(&window_.Renderer());
  last_ = list;
  lastSize_ = size;
  lastExposures_ = window_.Exposures();
  drawn_ = true;
}

bool SdlDisplay::SaveScreenshot(const std::filesystem::path& file) {
  // What was presented is gone from the back buffer, so draw the last frame again and read it before showing it.
  const engine::PixelSize size = window_.DrawableSize();
  SurfacePtr shot = MakeSurface(size.width, size.height);
  painter_.Draw(last_, size);
  const bool read = shot && SDL_RenderReadPixels(&window_.Renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                                 shot->pitch) == 0;
  SDL_RenderPresent(&window_.Renderer());
  if (!read) {
    spdlog::error("Cannot read the window's picture for {}: {}", file.string(), SDL_GetError());
    return false;
  }
  if (IMG_SavePNG(shot.get(), file.string().c_str()) != 0) {
    spdlog::error("Cannot save the screenshot {}: {}", file.string(), IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace platform
