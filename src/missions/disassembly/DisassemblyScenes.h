// The rooms of the Disassembly mission, by the scene names that loading a room and the saved "last room" use.
#pragma once

#include <array>
#include <string_view>

namespace missions::disassembly {

inline constexpr std::string_view SCENE_DISASSEMBLY_STREET = "Street";
inline constexpr std::string_view SCENE_DISASSEMBLY_ALLEY = "Alley";
inline constexpr std::string_view SCENE_DISASSEMBLY_CAR = "DisaCar";
inline constexpr std::string_view SCENE_DISASSEMBLY_ENTRANCE = "DisaEntrance";
inline constexpr std::string_view SCENE_DISASSEMBLY_SOKOBAN = "DisaSokoban";
inline constexpr std::string_view SCENE_DISASSEMBLY_CONTAINER = "DisaContainer";
inline constexpr std::string_view SCENE_DISASSEMBLY_CONTAINER_OFFICE = "DisaContainerOffice";

// Every room above, in this order.
inline constexpr std::array<std::string_view, 7> ROOMS = {
    SCENE_DISASSEMBLY_STREET,           SCENE_DISASSEMBLY_ALLEY,   SCENE_DISASSEMBLY_CAR,
    SCENE_DISASSEMBLY_ENTRANCE,         SCENE_DISASSEMBLY_SOKOBAN, SCENE_DISASSEMBLY_CONTAINER,
    SCENE_DISASSEMBLY_CONTAINER_OFFICE,
};

}  // namespace missions::disassembly
