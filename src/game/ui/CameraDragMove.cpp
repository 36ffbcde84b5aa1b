#include "game/ui/CameraDragMove.h"

#include <charconv>

#include "engine/Camera.h"
#include "engine/Object.h"
#include "engine/World.h"

namespace game {

namespace {

// The pointer's movement as an axis: a tenth for each canvas unit it moved this frame.
constexpr float kAxisPerUnit = 0.1f;

}  // namespace

void CameraDragMove::OnCreate() {
  const std::string_view v = GetObject().attributes.Field("cameraDragSpeed");
  if (!v.empty()) std::from_chars(v.data(), v.data() + v.size(), cameraDragSpeed);
}

void CameraDragMove::OnFrame() {
  const engine::InputState& input = GetWorld().Input();
  const engine::Vec2 at = input.PointerPosition();
  const bool held = input.ButtonHeld(engine::PointerButton::Left);
  if (held && held_) {
    const float dt = GetWorld().DeltaTime();
    const float step = -dt * static_cast<float>(cameraDragSpeed) * kAxisPerUnit;
    engine::Camera& camera = GetWorld().GetCamera();
    camera.position = camera.position + (at - last_) * step;
  }
  held_ = held;
  last_ = at;
}

}  // namespace game
