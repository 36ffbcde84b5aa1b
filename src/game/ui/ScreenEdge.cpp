#include "game/ui/ScreenEdge.h"

#include <algorithm>

namespace game {

float DrawnHeight(const engine::Object& o) {
  float low = 0, high = 0;
  bool any = false;
  for (const engine::Picture& p : o.pictures) {
    // The first picture sets both bounds, so the starting 0 does not count as one; no pictures
    // give height 0.
    low = any ? std::min(low, p.box.y0) : p.box.y0;
    high = any ? std::max(high, p.box.y1) : p.box.y1;
    any = true;
  }
  return (high - low) * o.scale.y;
}

float HiddenY(const engine::Object& bar, float height, bool above) {
  // The bar's centre on the canvas: height 100 gives 650 above or -650 below.
  const float canvas = above ? TOP_EDGE + height / 2 : -TOP_EDGE - height / 2;
  const engine::Affine parent = bar.Parent() ? bar.Parent()->WorldTransform() : engine::Affine{};
  return parent.Inverse().Apply({bar.WorldPosition().x, canvas}).y;
}

}  // namespace game
