// Keeps a full-screen picture as wide as the window shows, up to the widest ratio the art allows: a backdrop or a
// briefing's photograph is never stretched past 11:6.
#pragma once

#include "engine/Component.h"

namespace game {

class AspectFilter : public engine::Component {
 public:
  static constexpr float SAFE_ASPECT = 1.8333334f;

  void OnCreate() override;
  // The ratio for a window of this size: its own, at most SAFE_ASPECT.
  static float RatioFor(float width, float height);
  float aspectRatio = SAFE_ASPECT;
};

}  // namespace game
