#include "platform/SystemCursor.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "platform/PictureCache.h"

namespace platform {

SystemCursor::SystemCursor(std::filesystem::path contentFolder) : contentFolder_(std::move(contentFolder)) {}

// The system's own arrow comes back before the cursors it replaced are freed.
SystemCursor::~SystemCursor() {
  if (!made_.empty()) SDL_SetCursor(SDL_GetDefaultCursor());
}

SurfacePtr SystemCursor::Picture(std::string_view picture, float pixelsPerUnit) const {
  return PictureCache::Read(contentFolder_ / picture, std::clamp(pixelsPerUnit, 0.125f, 1.0f)).surface;
}

bool SystemCursor::Show(std::string_view picture, float pixelsPerUnit) {
  const std::string file(picture);
  // An eighth of a unit's steps: a window resized by a few pixels keeps the cursors it has.
  const float scale = std::clamp(std::round(pixelsPerUnit * 8) / 8, 0.125f, 1.0f);
  if (failed_.contains(file)) return false;
  auto& cursor = made_[{file, scale}];
  if (!cursor) {
    const SurfacePtr surface = Picture(file, scale);
    if (surface) cursor.reset(SDL_CreateColorCursor(surface.get(), 0, 0));
    if (!cursor) {
      if (surface) spdlog::warn("The picture {} cannot be the cursor: {}", file, SDL_GetError());
      made_.erase({file, scale});
      failed_.insert(file);
      return false;
    }
  }
  SDL_SetCursor(cursor.get());
  shown_ = file;
  scale_ = pixelsPerUnit;
  return true;
}

void SystemCursor::Rescale(float pixelsPerUnit) {
  if (!shown_.empty() && pixelsPerUnit != scale_) Show(shown_, pixelsPerUnit);
}

}  // namespace platform
