#include "game/ui/AspectFilter.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/Viewport.h"
#include "engine/World.h"

namespace game {

float AspectFilter::RatioFor(float width, float height) {
  if (height <= 0) return SAFE_ASPECT;
  return std::min(width / height, SAFE_ASPECT);
}

void AspectFilter::OnCreate() {
  const engine::Box& visible = GetWorld().GetViewport().visible;
  aspectRatio = RatioFor(visible.x1 - visible.x0, visible.y1 - visible.y0);
  // The picture is drawn for the art's 2200 × 1200; it follows the ratio in width.
  const float art = engine::Viewport::kMaxWidth / engine::Viewport::kCanvasHeight;
  GetObject().scale.x = aspectRatio / art;
}

}  // namespace game
