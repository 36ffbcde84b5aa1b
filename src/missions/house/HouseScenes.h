// The rooms of the House mission, by the scene names that loading a room and the saved "last room" use.
#pragma once

#include <array>
#include <string_view>

namespace missions::house {

inline constexpr std::string_view SCENE_HOUSE_LIVING = "Living";
inline constexpr std::string_view SCENE_HOUSE_BACKYARD = "Backyard";
inline constexpr std::string_view SCENE_HOUSE_KITCHEN = "Kitchen";
inline constexpr std::string_view SCENE_HOUSE_GARAGE = "Garage";
inline constexpr std::string_view SCENE_HOUSE_POOL = "Pool";
inline constexpr std::string_view SCENE_HOUSE_BASEMENT = "Basement";
inline constexpr std::string_view SCENE_HOUSE_CALENDAR = "Calendar";
inline constexpr std::string_view SCENE_HOUSE_SAFE = "Safe";

// Every room above, in this order.
inline constexpr std::array<std::string_view, 8> ROOMS = {
    SCENE_HOUSE_LIVING, SCENE_HOUSE_BACKYARD, SCENE_HOUSE_KITCHEN,  SCENE_HOUSE_GARAGE,
    SCENE_HOUSE_POOL,   SCENE_HOUSE_BASEMENT, SCENE_HOUSE_CALENDAR, SCENE_HOUSE_SAFE,
};

}  // namespace missions::house
