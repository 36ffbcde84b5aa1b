// The link to a desktop store's overlay (achievements and sign-in of a store client). This build is sold through
// none, so the link never comes up and everything that asks it goes on without it.
#pragma once

#include "engine/Component.h"

namespace game {

class DesktopStore : public engine::Component {
 public:
  static bool Initialized() { return false; }
};

}  // namespace game
