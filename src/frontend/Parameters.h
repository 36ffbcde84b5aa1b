// The flags that the menu screens hand to each other across scene loads: the mission of the briefing and whether
// this run of the game has already asked for a rating.
#pragma once

#include <string>

namespace frontend {

struct Parameters {
  // The mission of the briefing: set by the map, the menu's Continue, the briefing's Next and the splash; cleared by
  // the briefing's Back. Empty: none.
  static inline std::string SELECTED_MISSION;
  static inline bool ShownRateModalInSession = false;
};

}  // namespace frontend
