/*
 * Fits the canvas with one scale for both axes and centres the rest as bars. The conversions undo
 * each other and flip y, which runs down in pixels and up on the canvas.
 */
#include "engine/Viewport.h"

#include <algorithm>
#include <cmath>

namespace engine {

Viewport Viewport::For(PixelSize window) {
  const float w = static_cast<float>(std::max(window.width, 1));
  const float h = static_cast<float>(std::max(window.height, 1));
  const float aspectWidth = kCanvasHeight * w / h;
  // A window of 800 by 600 gives 1600, raised to 2133, so the width sets the scale (about 0.375)
  // and each bar is about 75 pixels.
  const float width = std::clamp(aspectWidth, kMinWidth, kMaxWidth);
  Viewport v;
  v.scale = std::min(w / width, h / kCanvasHeight);
  v.visible = {-width / 2, -kCanvasHeight / 2, width / 2, kCanvasHeight / 2};
  v.left = (w - width * v.scale) / 2;
  v.top = (h - kCanvasHeight * v.scale) / 2;
  v.window = window;
  return v;
}

Viewport Viewport::For(PixelSize window, const Box& rect) {
  const float w = static_cast<float>(std::max(window.width, 1));
  const float h = static_cast<float>(std::max(window.height, 1));
  const PixelSize part{static_cast<int>(std::lround(w * rect.Width())),
                       static_cast<int>(std::lround(h * rect.Height()))};
  Viewport v = For(part);
  v.left += w * rect.x0;
  // The rect's y runs up from the bottom, hence the 1 - y1.
  v.top += h * (1 - rect.y1);
  v.window = window;
  return v;
}

Vec2 Viewport::ToCanvas(float px, float py) const {
  return {(px - left) / scale + visible.x0, visible.y1 - (py - top) / scale};
}

Vec2 Viewport::ToPixels(Vec2 c) const {
  return {left + (c.x - visible.x0) * scale, top + (visible.y1 - c.y) * scale};
}

}  // namespace engine
