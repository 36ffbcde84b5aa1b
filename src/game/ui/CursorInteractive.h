// Marks an object of a room as pointing one way (north, east, south or west) for the cursor, without changing the
// cursor itself: the rooms' exits take their arrows from their own hotspots.
#pragma once

#include "engine/Component.h"

namespace game {

class CursorInteractive : public engine::Component {
 public:
  void OnCreate() override;
  int direction = 0;  // UICursor::NORTH ... WEST, field "direction"
};

}  // namespace game
