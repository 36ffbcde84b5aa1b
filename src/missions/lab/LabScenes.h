// The rooms of the Lab mission, by the scene names that loading a room and the saved "last room" use.
#pragma once

#include <array>
#include <string_view>

namespace missions::lab {

inline constexpr std::string_view SCENE_LAB_WORKROOM = "WorkRoom";
inline constexpr std::string_view SCENE_LAB_ENGINEROOM = "EngineRoom";
inline constexpr std::string_view SCENE_LAB_CORRIDOR = "Corridor";
inline constexpr std::string_view SCENE_LAB_SHELF = "Shelf";
// The clock screen that the lab's timed steps are to show; it is no room, so it is not listed below.
inline constexpr std::string_view SCENE_LAB_TIMER = "Timer";

// Every room above, in this order.
inline constexpr std::array<std::string_view, 4> ROOMS = {
    SCENE_LAB_WORKROOM,
    SCENE_LAB_ENGINEROOM,
    SCENE_LAB_CORRIDOR,
    SCENE_LAB_SHELF,
};

}  // namespace missions::lab
