// The rooms of the Train mission, by the scene names that loading a room and the saved "last room" use.
#pragma once

#include <array>
#include <string_view>

namespace missions::train {

// The mission starts here, the finish rule sends a loss here, and losses 14, 15 and 16 replay from
// here. The strings are what a save and the room loader match, so changing one cuts the link to
// older saves.
inline constexpr std::string_view SCENE_TRAIN_RESTAURANT = "Restaurant";
inline constexpr std::string_view SCENE_TRAIN_SEATS = "SeatsWagon";
// The checkpoint a restart loads after the other losses, and also when no loss key was stored.
inline constexpr std::string_view SCENE_TRAIN_CABIN_AISLE = "CabinAisle";
// The pen and ticket recipe compares the current scene with this name and refuses to change the
// seat here.
inline constexpr std::string_view SCENE_TRAIN_CABIN = "Cabin";
inline constexpr std::string_view SCENE_TRAIN_OFFICE_CREW = "OfficeCrew";
inline constexpr std::string_view SCENE_TRAIN_CABIN_2 = "Cabin2";
inline constexpr std::string_view SCENE_TRAIN_CABIN_AISLE_2 = "CabinAisle2";
// The scene's own name has no corpse in it; the string is what counts when rooms are matched.
inline constexpr std::string_view SCENE_TRAIN_BATHROOM_CORPSE = "CabinBathroom";
inline constexpr std::string_view SCENE_TRAIN_BATHROOM_2 = "CabinBathroom2";
inline constexpr std::string_view SCENE_TRAIN_ROOF = "Roof";
inline constexpr std::string_view SCENE_TRAIN_CARGO = "CargoWagon";
inline constexpr std::string_view SCENE_TRAIN_DRIVER = "CabinDriver";
inline constexpr std::string_view SCENE_TRAIN_BETWEEN_WAGONS = "BetweenWagons";
inline constexpr std::string_view SCENE_TRAIN_BRIDGE = "Bridge";

// Every room above, in this order.
inline constexpr std::array<std::string_view, 14> ROOMS = {
    SCENE_TRAIN_RESTAURANT,     SCENE_TRAIN_SEATS,   SCENE_TRAIN_CABIN_AISLE,   SCENE_TRAIN_CABIN,
    SCENE_TRAIN_OFFICE_CREW,    SCENE_TRAIN_CABIN_2, SCENE_TRAIN_CABIN_AISLE_2, SCENE_TRAIN_BATHROOM_CORPSE,
    SCENE_TRAIN_BATHROOM_2,     SCENE_TRAIN_ROOF,    SCENE_TRAIN_CARGO,         SCENE_TRAIN_DRIVER,
    SCENE_TRAIN_BETWEEN_WAGONS, SCENE_TRAIN_BRIDGE,
};

}  // namespace missions::train
