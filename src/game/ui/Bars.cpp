#include "game/ui/Bars.h"

#include "engine/Object.h"
#include "engine/Viewport.h"
#include "engine/World.h"

namespace game {

int Bars::WidthDelta(float width, float height) {
  if (height <= 0) return 0;
  return static_cast<int>(static_cast<float>(SAFE_HEIGHT) * width / height - static_cast<float>(SAFE_WIDTH)) / 2;
}

void Bars::OnCreate() {
  const engine::Box& visible = GetWorld().GetViewport().visible;
  const int delta = WidthDelta(visible.x1 - visible.x0, visible.y1 - visible.y0);
  // Both sides grow by delta: the band's own width follows.
  GetObject().scale.x *= static_cast<float>(SAFE_WIDTH + 2 * delta) / static_cast<float>(SAFE_WIDTH);
}

}  // namespace game
