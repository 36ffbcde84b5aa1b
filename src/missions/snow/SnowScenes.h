// The rooms of the Snow mission, by the scene names that loading a room and the saved "last room" use.
#pragma once

#include <array>
#include <string_view>

namespace missions::snow {

inline constexpr std::string_view SCENE_SNOW_TRUCK = "Truck";
inline constexpr std::string_view SCENE_SNOW_MAP = "SnowMap";
inline constexpr std::string_view SCENE_SNOW_STATION = "Station";
inline constexpr std::string_view SCENE_SNOW_CABIN_INTERIOR = "SnowCabinInterior";
inline constexpr std::string_view SCENE_SNOW_CABIN_EXTERIOR = "SnowCabinExterior";
inline constexpr std::string_view SCENE_SNOW_ROUTES = "Routes";
inline constexpr std::string_view SCENE_SNOW_ROADS = "Roads";
inline constexpr std::string_view SCENE_SNOW_LAKE = "Lake";

// Every room above, in this order.
inline constexpr std::array<std::string_view, 8> ROOMS = {
    SCENE_SNOW_TRUCK,          SCENE_SNOW_MAP,    SCENE_SNOW_STATION, SCENE_SNOW_CABIN_INTERIOR,
    SCENE_SNOW_CABIN_EXTERIOR, SCENE_SNOW_ROUTES, SCENE_SNOW_ROADS,   SCENE_SNOW_LAKE,
};

}  // namespace missions::snow
