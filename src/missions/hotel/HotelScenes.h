// The rooms of the Hotel mission, by the scene names that loading a room and the saved "last room" use.
#pragma once

#include <array>
#include <string_view>

namespace missions::hotel {

inline constexpr std::string_view SCENE_HOTEL_ROOM = "Room";
inline constexpr std::string_view SCENE_HOTEL_HALL = "Hall";
inline constexpr std::string_view SCENE_HOTEL_CCTVBOX = "CCTVBox";
inline constexpr std::string_view SCENE_HOTEL_LOUNDRY = "Loundry";
inline constexpr std::string_view SCENE_HOTEL_PARKING = "Parking";
inline constexpr std::string_view SCENE_HOTEL_PASSAGE = "Passage";
inline constexpr std::string_view SCENE_HOTEL_TERRACE = "Terrace";

// Every room above, in this order.
inline constexpr std::array<std::string_view, 7> ROOMS = {
    SCENE_HOTEL_ROOM,    SCENE_HOTEL_HALL,    SCENE_HOTEL_CCTVBOX, SCENE_HOTEL_LOUNDRY,
    SCENE_HOTEL_PARKING, SCENE_HOTEL_PASSAGE, SCENE_HOTEL_TERRACE,
};

}  // namespace missions::hotel
