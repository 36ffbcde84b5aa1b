// The view of the world: where it looks and how much of it shows. Interface canvases are drawn without it.
#pragma once

#include "engine/Geometry.h"

namespace engine {

struct Camera {
  Vec2 position;           // canvas units
  float halfHeight = 600;  // canvas units shown above and below the centre
  // The part of the screen the scene is drawn into, as fractions of its width and height from the lower left
  // corner; the rest stays black. The whole screen unless a scene narrows it.
  Box rect{0, 0, 1, 1};
  Affine Transform() const {
    const float zoom = 600.0f / halfHeight;
    return Affine::Make({-position.x * zoom, -position.y * zoom}, 0, {zoom, zoom});
  }
};

}  // namespace engine
