// The rooms of the Church mission, by the scene names that loading a room and the saved "last room" use.
#pragma once

#include <array>
#include <string_view>

namespace missions::church {

inline constexpr std::string_view SCENE_CHURCH_PUZZLE_DESK = "PuzzleDesk";
inline constexpr std::string_view SCENE_CHURCH_CONFESSIONARY = "ChurchConfessionary";
inline constexpr std::string_view SCENE_CHURCH_OFFICE = "ChurchOffice";
inline constexpr std::string_view SCENE_CHURCH_LIBRARY = "ChurchLibrary";
inline constexpr std::string_view SCENE_CHURCH_STATUE = "ChurchStatue";
inline constexpr std::string_view SCENE_CHURCH_ORGAN = "ChurchOrgan";
inline constexpr std::string_view SCENE_CHURCH_AISLE = "ChurchAisle";
inline constexpr std::string_view SCENE_CHURCH_ROOM = "ChurchRoom";
inline constexpr std::string_view SCENE_CHURCH_MACHINE = "ChurchMachine";
inline constexpr std::string_view SCENE_CHURCH_CATACOMB = "ChurchCatacomb";
inline constexpr std::string_view SCENE_CHURCH_BELL_TOWER = "ChurchBellTower";

// Every room above, in this order.
inline constexpr std::array<std::string_view, 11> ROOMS = {
    SCENE_CHURCH_PUZZLE_DESK, SCENE_CHURCH_CONFESSIONARY, SCENE_CHURCH_OFFICE,     SCENE_CHURCH_LIBRARY,
    SCENE_CHURCH_STATUE,      SCENE_CHURCH_ORGAN,         SCENE_CHURCH_AISLE,      SCENE_CHURCH_ROOM,
    SCENE_CHURCH_MACHINE,     SCENE_CHURCH_CATACOMB,      SCENE_CHURCH_BELL_TOWER,
};

}  // namespace missions::church
