// The pairs the House mission answers: using the one thing on the other, in either order, means something here.
// Anything else gets a plain "that does not work" before the room is asked.
#include <string_view>

#include "missions/house/HouseMission.h"

namespace missions::house {

namespace {
constexpr std::string_view PAIRS[] = {
    "CarKeys_Safe",
    "WaterBottle_Fridge",
    "DeadBody_Oven",
    "EmptyBottle_Fridge",
    "CarKeys_BackyardDoor",
    "BasementKeys_BasementDoor",
    "CarKeys_BasementDoor",
    "Crowbar_Carpet",
    "Crowbar_Hole",
    "Crowbar_BodyFloorWood",
    "DeadBody_Hole",
    "DeadBody_Hole",  // listed twice, which changes nothing
    "DeadBody_Closet",
    "Gloves_ElectricBox",
    "Gloves_ElectricBox",  // listed twice, which changes nothing
    "Cable_ElectricBox",
    "Cable_Toolbox",
    "Pick_WallBasement",
    "Bleach_Blood",
    "Gloves_Shelf",
    "Gloves_Can",
    "DeadBody_Floor",
    "DeadBody_Trunk",
    "Bleach_Counter",
    "Crowbar_Wall",
    "Shovel_Wall",
    "Paint_Wall",
    "Pliers_Table",
    "Pliers_Cable",
    "Cement_PieceFurniture",
    "BasementKeys_Toolbox",
    "BasementKeys_ToolboxMoved",
    "Shovel_Dirt",
    "Shovel_Hole",
    "Pick_Bottom",
    "Paint_Bottom",
    "Cement_Bottom",
    "DeadBody_Bottom",
    "Crowbar_Bottom",
    "Shovel_Bottom",
    "WetCement_Bottom",
    "Cement_EmptyBottle",
    "Cement_WaterBottle",
    "EmptyBottle_Tap",
    "WaterBottle_Tap",
    "EmptyBottle_PoolWaterClean",
    "WaterBottle_PoolWaterClean",
    "Cement_PoolWaterClean",
    "Pick_PoolWaterClean",
    "DeadBody_PoolWaterClean",
};
}  // namespace

std::span<const std::string_view> HousePairs() {
  return PAIRS;
}

}  // namespace missions::house
