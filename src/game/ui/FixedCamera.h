// Marks a scene whose view never moves or zooms and keeps the 16:9 of its art; the window's fitting does the rest.
#pragma once

#include "engine/Component.h"

namespace game {

class FixedCamera : public engine::Component {
 public:
  static constexpr float KEEP_ASPECT = 1.7777778f;
};

}  // namespace game
