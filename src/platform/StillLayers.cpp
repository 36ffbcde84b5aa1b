/*
 * Counts how many leading draw items equal the last frame's and asks for a new kept picture when
 * that count changes to another nonzero one.
 */
#include "platform/StillLayers.h"

#include <algorithm>

#include "platform/SameFrame.h"

namespace platform {

StillLayers::Plan StillLayers::Next(const engine::DrawList& list, engine::PixelSize output) {
  const bool sameGround =
      any_ && output == output_ && list.canvasHeight == previous_.canvasHeight && list.clear == previous_.clear;
  size_t same = 0;
  if (sameGround) {
    const size_t most = std::min(list.items.size(), previous_.items.size());
    while (same < most && SameItem(list.items[same], previous_.items[same])) ++same;
  }
  // Going from 3 kept items to 2 redraws; 0 leaves nothing to draw.
  const Plan plan{same, same > 0 && same != kept_};
  previous_ = list;
  output_ = output;
  any_ = true;
  kept_ = same;
  return plan;
}

}  // namespace platform
