/*
 * Zooms by one step in every frame that a button is held, changing the camera's half height and
 * the object's position together.
 */
#include "game/ui/ZoomEffect.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/Camera.h"
#include "engine/Object.h"
#include "engine/World.h"

namespace game {

namespace {

// Where each button zooms to, in steps from the centre.
constexpr engine::Vec2 kInto{-0.6f, 1.5f};
constexpr engine::Vec2 kOut{0, 0};

}  // namespace

void ZoomEffect::OnCreate() {
  targetOrtho = GetWorld().GetCamera().halfHeight / kStep;
}

void ZoomEffect::OnFrame() {
  const engine::InputState& input = GetWorld().Input();
  if (input.ButtonHeld(engine::PointerButton::Left)) ZoomOrthoCamera(kInto, 1);
  if (input.ButtonHeld(engine::PointerButton::Right)) ZoomOrthoCamera(kOut, -1);
}

void ZoomEffect::ZoomOrthoCamera(engine::Vec2 towards, float amount) {
  engine::Camera& camera = GetWorld().GetCamera();
  const float size = camera.halfHeight / kStep;
  // The share grows as the view narrows. At size 5 a step in is 1/5: an object at the centre moves
  // by (-14.4, 36) towards (-72, 180), and the half height goes from 600 to 480.
  const float share = amount / size;
  engine::Object& o = GetObject();
  o.position = o.position + (towards * kStep - o.position) * share;
  const float next = std::clamp(size - amount, kNearest, kFarthest);
  spdlog::debug("zoom {}", size - amount);
  camera.halfHeight = next * kStep;
}

}  // namespace game
