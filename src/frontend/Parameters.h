// The front end hands the mission of the briefing and the run's rating flag across scene loads in the game's own
// run-time flags: the films, the collectibles screen and the rooms write the same mission that the map, the menu,
// the briefing and the report read.
#pragma once

#include "game/config/Parameters.h"

namespace frontend {

using Parameters = game::Parameters;

}  // namespace frontend
