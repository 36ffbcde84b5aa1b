// A close look that the player controls: holding the left button closes in on a point of the picture, holding the
// right one backs away, between a near and a far limit.
#pragma once

#include "engine/Component.h"
#include "engine/Geometry.h"

namespace game {

class ZoomEffect : public engine::Component {
 public:
  // Sizes are in steps of the view, 120 canvas units each: the whole 1200-unit picture is 5 steps from the centre.
  static constexpr float kStep = 120;
  static constexpr float kNearest = 3, kFarthest = 5;

  void OnCreate() override;
  void OnFrame() override;
  // Moves the object a share of the way towards `towards` (in steps) and narrows the view by `amount` steps.
  void ZoomOrthoCamera(engine::Vec2 towards, float amount);
  // The view's size when the scene loaded, in steps.
  float targetOrtho = kFarthest;
};

}  // namespace game
