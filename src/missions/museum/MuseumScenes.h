// The rooms of the Museum mission, by the scene names that loading a room and the saved "last room" use.
#pragma once

#include <array>
#include <string_view>

namespace missions::museum {

inline constexpr std::string_view SCENE_MUSEUM_OFFICE = "Office";
inline constexpr std::string_view SCENE_MUSEUM_HALL = "MainHall";
inline constexpr std::string_view SCENE_MUSEUM_TOP_AISLE = "TopAisle";
inline constexpr std::string_view SCENE_MUSEUM_VENDING_MACHINE = "VendingMachine";
inline constexpr std::string_view SCENE_MUSEUM_STORE_ROOM = "StoreRoom";
inline constexpr std::string_view SCENE_MUSEUM_RIGHT_AISLE = "RightAisle";
inline constexpr std::string_view SCENE_MUSEUM_EMBALMMENT = "Embalmment";
inline constexpr std::string_view SCENE_MUSEUM_CROCODILE_EXHIBIT = "CrocodileExhibit";
inline constexpr std::string_view SCENE_MUSEUM_CAVEMEN_EXHIBIT = "CavemenExhibit";

// Every room above, in this order.
inline constexpr std::array<std::string_view, 9> ROOMS = {
    SCENE_MUSEUM_OFFICE,          SCENE_MUSEUM_HALL,        SCENE_MUSEUM_TOP_AISLE,  SCENE_MUSEUM_VENDING_MACHINE,
    SCENE_MUSEUM_STORE_ROOM,      SCENE_MUSEUM_RIGHT_AISLE, SCENE_MUSEUM_EMBALMMENT, SCENE_MUSEUM_CROCODILE_EXHIBIT,
    SCENE_MUSEUM_CAVEMEN_EXHIBIT,
};

}  // namespace missions::museum
