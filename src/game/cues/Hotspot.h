// Marks a room's spotlight as one of the few that matter most, for a pass that lights only those.
#pragma once

#include "engine/Component.h"

namespace game {

class Hotspot : public engine::Component {
 public:
  void OnCreate() override;
  bool important = false;
};

}  // namespace game
