// Fades a modal's content in and out as one group, then runs what comes next. Every modal template carries one on
// the object that holds its content. A fade of 0 s shows or hides at once, before the call returns.
#pragma once

#include <functional>

#include "engine/Component.h"

namespace game {

class CanvasGroupFader : public engine::Component {
 public:
  using Action = std::function<void()>;
  static constexpr float FADE_SPEED = 0.25f;

  void FadeIn(Action endCallback) { FadeIn(std::move(endCallback), FADE_SPEED); }
  void FadeIn(Action endCallback, float speed);
  void FadeOut(Action endCallback) { FadeOut(std::move(endCallback), FADE_SPEED); }
  void FadeOut(Action endCallback, float speed);
  // The fades as routines, not yet started; start them on this fader.
  engine::Routine DoFadeIn(Action endCallback, float speed);
  engine::Routine DoFadeOut(Action endCallback, float speed);

  float Alpha() const;
};

}  // namespace game
