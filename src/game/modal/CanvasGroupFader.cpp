/*
 * Fades an object's group alpha frame by frame in a routine, then runs the caller's callback.
 */
#include "game/modal/CanvasGroupFader.h"

#include "engine/Object.h"
#include "engine/World.h"

namespace game {

float CanvasGroupFader::Alpha() const {
  return GetObject().groupAlpha;
}

void CanvasGroupFader::FadeIn(Action endCallback, float speed) {
  Start(DoFadeIn(std::move(endCallback), speed));
}

void CanvasGroupFader::FadeOut(Action endCallback, float speed) {
  Start(DoFadeOut(std::move(endCallback), speed));
}

engine::Routine CanvasGroupFader::DoFadeIn(Action endCallback, float speed) {
  engine::Object& group = GetObject();
  // `speed` is the seconds a full fade takes: at 0.5, a frame of 0.1 seconds adds 0.2. A fade
  // starting from a half-visible group takes half as long.
  while (group.groupAlpha < 1 && speed > 0) {
    group.groupAlpha = std::min(1.0f, group.groupAlpha + GetWorld().DeltaTime() / speed);
    co_await engine::NextFrame();
  }
  if (speed == 0) group.groupAlpha = 1;
  if (endCallback) endCallback();
}

engine::Routine CanvasGroupFader::DoFadeOut(Action endCallback, float speed) {
  engine::Object& group = GetObject();
  while (group.groupAlpha > 0 && speed > 0) {
    group.groupAlpha = std::max(0.0f, group.groupAlpha - GetWorld().DeltaTime() / speed);
    co_await engine::NextFrame();
  }
  // Zero skips the loop, which avoids dividing by it, and jumps straight to the end value; the
  // callback still runs.
  if (speed == 0) group.groupAlpha = 0;
  if (endCallback) endCallback();
}

}  // namespace game
