// The rooms of the War mission, by the scene names that loading a room and the saved "last room" use.
#pragma once

#include <array>
#include <string_view>

namespace missions::war {

inline constexpr std::string_view SCENE_WAR_STATION = "WarStation";
inline constexpr std::string_view SCENE_WAR_DEPOSIT = "WarDeposit";
inline constexpr std::string_view SCENE_WAR_MINE_FIELD = "WarMineField";
inline constexpr std::string_view SCENE_WAR_FOUNDRY = "WarFoundry";
inline constexpr std::string_view SCENE_WAR_HELICOPTER_INSIDE = "WarHelicopterInside";
inline constexpr std::string_view SCENE_WAR_HELICOPTER_OUTSIDE = "WarHelicopterOutside";
inline constexpr std::string_view SCENE_WAR_TANK = "WarTank";
inline constexpr std::string_view SCENE_WAR_PUZZLE = "WarPuzzle";

// Two facts kept among the scene names: whether the player has found the helicopter from outside and from
// inside. They are keys of the saved state, not rooms.
inline constexpr std::string_view SCENE_WAR_HELICOPTER_OUTSIDE_DISCOVERED = "warHelicopterOutsideDiscovered";
inline constexpr std::string_view SCENE_WAR_HELICOPTER_INSIDE_DISCOVERED = "warHelicopterInsideDiscovered";

// Every room above, in this order.
inline constexpr std::array<std::string_view, 8> ROOMS = {
    SCENE_WAR_STATION,
    SCENE_WAR_DEPOSIT,
    SCENE_WAR_MINE_FIELD,
    SCENE_WAR_FOUNDRY,
    SCENE_WAR_HELICOPTER_INSIDE,
    SCENE_WAR_HELICOPTER_OUTSIDE,
    SCENE_WAR_TANK,
    SCENE_WAR_PUZZLE,
};

}  // namespace missions::war
