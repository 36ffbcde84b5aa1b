// The rooms of the Hospital mission, by the scene names that loading a room and the saved "last room" use.
#pragma once

#include <array>
#include <string_view>

namespace missions::hospital {

inline constexpr std::string_view SCENE_HOSPITAL_RECEPTION = "Reception";
inline constexpr std::string_view SCENE_HOSPITAL_WAITING = "Waiting";
inline constexpr std::string_view SCENE_HOSPITAL_ACCESS = "Access";
inline constexpr std::string_view SCENE_HOSPITAL_DESK = "Desk";
inline constexpr std::string_view SCENE_HOSPITAL_ROOM101 = "Room101";
inline constexpr std::string_view SCENE_HOSPITAL_ROOM102 = "Room102";
inline constexpr std::string_view SCENE_HOSPITAL_INTRANET = "Intranet";
inline constexpr std::string_view SCENE_HOSPITAL_MORTUARY = "Mortuary";
inline constexpr std::string_view SCENE_HOSPITAL_OPERATING = "Operating";
inline constexpr std::string_view SCENE_HOSPITAL_DOOR = "Door";

// Every room above, in this order.
inline constexpr std::array<std::string_view, 10> ROOMS = {
    SCENE_HOSPITAL_RECEPTION, SCENE_HOSPITAL_WAITING, SCENE_HOSPITAL_ACCESS,   SCENE_HOSPITAL_DESK,
    SCENE_HOSPITAL_ROOM101,   SCENE_HOSPITAL_ROOM102, SCENE_HOSPITAL_INTRANET, SCENE_HOSPITAL_MORTUARY,
    SCENE_HOSPITAL_OPERATING, SCENE_HOSPITAL_DOOR,
};

}  // namespace missions::hospital
