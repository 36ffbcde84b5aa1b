// Run-time flags that the scenes of one run of the game share: which mission the briefing shows, whether a modal
// is open or fading, and where the collectibles screen returns to. They live as long as the process and are never
// saved.
#pragma once

#include <string>

namespace game {

struct Parameters {
  static inline std::string SELECTED_MISSION;
  static inline bool SHOWING_MODAL = false;
  static inline bool FADING_MODAL = false;
  static inline bool LOADING_RC = true;
  static inline bool ShownRateModalInSession = false;
  static inline bool BackToGame = false;
  // Raised while the museum's cartridge modal holds an item of its own as the choice: the end of a drag in the
  // briefcase then leaves the choice alone.
  static inline bool CARTRIDGE_SELECTING = false;
  static constexpr int EmailCodeTimeout = 10;

  // Back to the values of a fresh process (a relaunch, and tests).
  static void Reset() {
    SELECTED_MISSION.clear();
    SHOWING_MODAL = false;
    FADING_MODAL = false;
    LOADING_RC = true;
    ShownRateModalInSession = false;
    BackToGame = false;
    CARTRIDGE_SELECTING = false;
  }
};

}  // namespace game
