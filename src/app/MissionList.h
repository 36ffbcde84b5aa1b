// The thirteen missions in the order the game offers them, and a mission found by its name. Adding a mission is
// adding its folder and one line to this list.
#pragma once

#include <span>
#include <string_view>

#include "game/mission/Mission.h"

namespace app {

// "Construction", "Lab", "War", "Hotel", "House", "Church", "Disassembly", "Snow", "Museum", "Hangar", "Prison",
// "Hospital", "Train": the order of unlocking and of the map.
std::span<const game::Mission* const> Missions();

// The mission of that exact name, or none for any other name (a name's case counts).
const game::Mission* FindMission(std::string_view name);

}  // namespace app
