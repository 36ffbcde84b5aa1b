// The black bands of a cut scene, drawn for the art's 2200 × 1200 and widened or narrowed so that they reach both
// edges of any window: wider on a wide screen, narrower on a squarer one.
#pragma once

#include "engine/Component.h"

namespace game {

class Bars : public engine::Component {
 public:
  static constexpr int SAFE_WIDTH = 2200;
  static constexpr int SAFE_HEIGHT = 1200;

  void OnCreate() override;
  // How much wider than the art each band is drawn, on each side, for a window of that size.
  static int WidthDelta(float width, float height);
};

}  // namespace game
