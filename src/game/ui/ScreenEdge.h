// Where a bar that hangs from the top edge of the screen (or rises from the bottom one) waits out of sight, for the
// bars of a cut scene, the achievement bar and the save notice, which slide in from there and back.
#pragma once

#include "engine/Object.h"

namespace game {

// Half the height of the canvas: the top edge of the screen is at +TOP_EDGE, the bottom edge at -TOP_EDGE.
inline constexpr float TOP_EDGE = 600;

// The height of what an object draws itself, its children left out.
float DrawnHeight(const engine::Object& o);

// The local y at which a bar of that height sits just beyond the top (above) or the bottom (below) of the screen.
float HiddenY(const engine::Object& bar, float height, bool above);

}  // namespace game
