#include "frontend/CameraRatio.h"

#include "engine/World.h"

namespace frontend {

engine::Box CameraRatio::Fit(engine::PixelSize screen) {
  const float ratio = (static_cast<float>(screen.width) / static_cast<float>(screen.height)) / (16.0f / 9.0f);
  if (ratio < 1) return {0, 0, 1, 1};
  const float x = (1 - 1 / ratio) * 0.5f;
  return {x, 0, x + 1 / ratio, 1};
}

void CameraRatio::OnCreate() {
  const engine::PixelSize screen = GetWorld().GetViewport().window;
  if (screen.width <= 0 || screen.height <= 0) return;
  engine::World& world = GetWorld();
  world.GetCamera().rect = Fit(screen);
  // The pointer meets the screen as it is drawn from this frame on.
  world.GetViewport() = engine::Viewport::For(screen, world.GetCamera().rect);
}

}  // namespace frontend
