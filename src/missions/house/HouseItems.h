// The House mission's vocabulary: every item of the briefcase and every clickable thing of its rooms, by the one name
// that the scene objects, item pictures, texts and pairs share.
#pragma once

#include <array>
#include <string_view>

#include "game/mission/Items.h"

namespace missions::house {

// Code compares these texts and finds scene objects by them, so a changed value must change in the
// scenes and texts too. DEAD_BODY, which the garage uses, comes from game::Items and is not in
// VOCABULARY. A new constant has to be added to VOCABULARY by hand and the size of 38 raised with
// it: one entry too many fails to compile, while a size set too high leaves empty names at the
// end.
struct HouseItems : game::Items {
  static constexpr std::string_view BASEMENT_KEYS = "BasementKeys";
  static constexpr std::string_view BASEMENT_DOOR = "BasementDoor";
  static constexpr std::string_view BACKYARD_DOOR = "BackyardDoor";
  static constexpr std::string_view CAR_KEYS = "CarKeys";
  static constexpr std::string_view SHOVEL = "Shovel";
  // One name in three roles: the item in hand, the garage's cable that the pliers cut, and the
  // picture faded in at the electric box.
  static constexpr std::string_view CABLE = "Cable";
  static constexpr std::string_view HOLE = "Hole";
  static constexpr std::string_view BOTTOM = "Bottom";
  static constexpr std::string_view EMPTY_BOTTLE = "EmptyBottle";
  static constexpr std::string_view WATER_BOTTLE = "WaterBottle";
  static constexpr std::string_view BLEACH = "Bleach";
  static constexpr std::string_view PLIERS = "Pliers";
  static constexpr std::string_view TRUNK = "Trunk";
  static constexpr std::string_view FRIDGE = "Fridge";
  static constexpr std::string_view TABLE = "Table";
  static constexpr std::string_view CEMENT = "Cement";
  static constexpr std::string_view WET_CEMENT = "WetCement";
  static constexpr std::string_view WALL = "Wall";
  static constexpr std::string_view OVEN = "Oven";
  // Here the pick is put back; the garage uses plain WALL for its shovel, crowbar and paint.
  static constexpr std::string_view WALL_BASEMENT = "WallBasement";
  static constexpr std::string_view TAP = "Tap";
  // The one value that doesn't simply repeat its constant's name, so it can't be guessed from it.
  static constexpr std::string_view POOL = "PoolWaterClean";
  static constexpr std::string_view SHELF = "Shelf";
  static constexpr std::string_view CAN = "Can";
  // The toolbox in its place; the garage also accepts ToolboxMoved as the spot for returning the
  // keys.
  static constexpr std::string_view TOOLBOX = "Toolbox";
  static constexpr std::string_view BLOOD = "Blood";
  static constexpr std::string_view FLOOR = "Floor";
  static constexpr std::string_view COUNTER = "Counter";
  static constexpr std::string_view CROWBAR = "Crowbar";
  static constexpr std::string_view GLOVES = "Gloves";
  static constexpr std::string_view PAINT = "Paint";
  static constexpr std::string_view PICK = "Pick";
  static constexpr std::string_view CARPET = "Carpet";
  static constexpr std::string_view CLOSET = "Closet";
  static constexpr std::string_view DIRT = "Dirt";
  static constexpr std::string_view SAFE = "Safe";
  static constexpr std::string_view PIECE_FURNITURE = "PieceFurniture";
  static constexpr std::string_view ELECTRIC_BOX = "ElectricBox";

  // Every name above, in this order; a name held by two constants appears twice.
  static constexpr std::array<std::string_view, 38> VOCABULARY = {
      BASEMENT_KEYS, BASEMENT_DOOR,   BACKYARD_DOOR, CAR_KEYS, SHOVEL, CABLE,         HOLE,
      BOTTOM,        EMPTY_BOTTLE,    WATER_BOTTLE,  BLEACH,   PLIERS, TRUNK,         FRIDGE,
      TABLE,         CEMENT,          WET_CEMENT,    WALL,     OVEN,   WALL_BASEMENT, TAP,
      POOL,          SHELF,           CAN,           TOOLBOX,  BLOOD,  FLOOR,         COUNTER,
      CROWBAR,       GLOVES,          PAINT,         PICK,     CARPET, CLOSET,        DIRT,
      SAFE,          PIECE_FURNITURE, ELECTRIC_BOX,
  };
};

}  // namespace missions::house
