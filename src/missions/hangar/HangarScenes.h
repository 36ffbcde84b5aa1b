// The rooms of the Hangar mission, by the scene names that loading a room and the saved "last room" use.
#pragma once

#include <array>
#include <string_view>

namespace missions::hangar {

inline constexpr std::string_view SCENE_HANGAR_BACK = "HangarBack";
inline constexpr std::string_view SCENE_HANGAR_ROAD = "HangarRoad";
inline constexpr std::string_view SCENE_HANGAR_FRONT = "HangarFront";
inline constexpr std::string_view SCENE_HANGAR_SIDE = "HangarSide";
inline constexpr std::string_view SCENE_HANGAR_CLEARING = "HangarClearing";
inline constexpr std::string_view SCENE_HANGAR_DEPOSIT = "HangarDeposit";
inline constexpr std::string_view SCENE_HANGAR_OFFICE = "HangarOffice";

// Every room above, in this order.
inline constexpr std::array<std::string_view, 7> ROOMS = {
    SCENE_HANGAR_BACK,     SCENE_HANGAR_ROAD,    SCENE_HANGAR_FRONT,  SCENE_HANGAR_SIDE,
    SCENE_HANGAR_CLEARING, SCENE_HANGAR_DEPOSIT, SCENE_HANGAR_OFFICE,
};

}  // namespace missions::hangar
