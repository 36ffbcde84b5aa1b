// How the canvas sits in a window: the canvas is 1200 units tall and as wide as the window allows, between 2133
// (the part that matters) and 2200 (the art). A narrower window gets bars above and below, a wider one at the sides.
#pragma once

#include "engine/Display.h"
#include "engine/Geometry.h"

namespace engine {

struct Viewport {
  static constexpr float kCanvasHeight = 1200;
  static constexpr float kMinWidth = 2133;
  static constexpr float kMaxWidth = 2200;

  float scale = 1;     // pixels per canvas unit
  Box visible;         // the canvas area shown, in canvas units
  float left = 0;      // pixel position of the visible area's left edge
  float top = 0;       // pixel position of its top edge
  PixelSize window{};  // the whole screen, bars included

  static Viewport For(PixelSize window);
  // The canvas fitted into a part of the window: `rect` in fractions of its width and height from the lower left.
  static Viewport For(PixelSize window, const Box& rect);
  Vec2 ToCanvas(float px, float py) const;
  Vec2 ToPixels(Vec2 canvas) const;
};

}  // namespace engine
