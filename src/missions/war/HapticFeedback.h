// The phone's buzz when the detector passes onto a mined road. The devices the game runs on have none, so a pulse
// does nothing and says so.
#pragma once

namespace missions::war {

struct HapticFeedback {
  bool Execute() { return false; }
};

}  // namespace missions::war
