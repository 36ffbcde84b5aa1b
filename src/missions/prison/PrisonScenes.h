// The rooms of the Prison mission, by the scene names that loading a room and the saved "last room" use.
#pragma once

#include <array>
#include <string_view>

namespace missions::prison {

// ROOMS below goes into the mission record, so a new room needs an entry there and a larger array
// size.
inline constexpr std::string_view SCENE_PRISON_TUNNELS = "Tunnels";
inline constexpr std::string_view SCENE_PRISON_OPEN_TUNNEL = "OpenTunnel";
inline constexpr std::string_view SCENE_PRISON_SECURITY_BOX = "SecurityBox";
inline constexpr std::string_view SCENE_PRISON_FENCE_ENERGY = "FenceEnergy";
// The restart names its rooms by literals, "Fence" among them, so a scene renamed here must be
// renamed in that table too.
inline constexpr std::string_view SCENE_PRISON_FENCE = "Fence";
inline constexpr std::string_view SCENE_PRISON_ART = "ArtDeposit";
inline constexpr std::string_view SCENE_PRISON_DUCT_TWO = "VentilationDuctTwo";
inline constexpr std::string_view SCENE_PRISON_DUCT_THREE = "VentilationDuctThree";
inline constexpr std::string_view SCENE_PRISON_CELL_BLOCK = "CellBlock";
inline constexpr std::string_view SCENE_PRISON_CELL_BLOCK_CONTROL = "CellBlockControl";
inline constexpr std::string_view SCENE_PRISON_CONTROL_VCR = "ControlVCR";
inline constexpr std::string_view SCENE_PRISON_CELL = "Cell";
// Four losses come back here: "mission.lost.3", "mission.lost.6", "mission.lost.7" and
// "mission.lost.9".
inline constexpr std::string_view SCENE_PRISON_CABIN_WOODS = "CabinWoods";
inline constexpr std::string_view SCENE_PRISON_SEWER = "SewerRiver";
inline constexpr std::string_view SCENE_PRISON_CABIN_WOODS_INTERIOR = "CabinWoodsInterior";
inline constexpr std::string_view SCENE_PRISON_CONTROL_OUTSIDE = "ControlOutside";
// "ControlVCR" and "ControlOutside" are rooms of their own; a restart after "mission.lost.5" loads
// this one.
inline constexpr std::string_view SCENE_PRISON_CONTROL = "Control";
// The room where the mission starts, the one a loss is sent to, and the restart's fallback when
// the saved reason matches no entry of its table, as with an empty one.
inline constexpr std::string_view SCENE_PRISON_ENTRANCE = "Entrance";

// Every room above, in this order.
inline constexpr std::array<std::string_view, 18> ROOMS = {
    SCENE_PRISON_TUNNELS,
    SCENE_PRISON_OPEN_TUNNEL,
    SCENE_PRISON_SECURITY_BOX,
    SCENE_PRISON_FENCE_ENERGY,
    SCENE_PRISON_FENCE,
    SCENE_PRISON_ART,
    SCENE_PRISON_DUCT_TWO,
    SCENE_PRISON_DUCT_THREE,
    SCENE_PRISON_CELL_BLOCK,
    SCENE_PRISON_CELL_BLOCK_CONTROL,
    SCENE_PRISON_CONTROL_VCR,
    SCENE_PRISON_CELL,
    SCENE_PRISON_CABIN_WOODS,
    SCENE_PRISON_SEWER,
    SCENE_PRISON_CABIN_WOODS_INTERIOR,
    SCENE_PRISON_CONTROL_OUTSIDE,
    SCENE_PRISON_CONTROL,
    SCENE_PRISON_ENTRANCE,
};

}  // namespace missions::prison
