// The Prison mission's vocabulary: every item of the briefcase and every clickable thing of its rooms, by the one name
// that the scene objects, item pictures, texts and pairs share.
#pragma once

#include <array>
#include <string_view>

#include "game/mission/Items.h"

namespace missions::prison {

// Names the prison's items and things as compile-time text, so a misspelt constant fails to build
// while a misspelt literal does not. The recipes and the report write many of these values out as
// literals ("CanFull", "MetalBox", "Jack"), so a changed value has to be changed there too.
// VOCABULARY goes into the mission record as its items and holds just the names declared here:
// DEAD_BODY, which the restart hands back, comes from game::Items and is not in it. A new name
// needs its own entry there and a larger array size, since a constant left out still compiles.
struct PrisonItems : game::Items {
  static constexpr std::string_view PIGS = "Pigs";
  static constexpr std::string_view SEWER_DOOR = "SewerDoor";
  static constexpr std::string_view ART_DOOR = "ArtDoor";
  static constexpr std::string_view TAP = "Tap";
  static constexpr std::string_view GRID_WALL = "GridWall";
  // The value is shorter than the constant's name; "VentilationDuctTwo" and "VentilationDuctThree"
  // are rooms, not this thing.
  static constexpr std::string_view VENTILATION_DUCT = "Ventilation";
  static constexpr std::string_view TRUNK = "Trunk";
  static constexpr std::string_view CARPET = "Carpet";
  static constexpr std::string_view TOOLBOX = "ToolBox";
  static constexpr std::string_view BOARD = "Board";
  // The same text as CHAPTER_PRISON, the mission's own name, though the two are separate
  // constants.
  static constexpr std::string_view PRISON = "Prison";
  static constexpr std::string_view TRASHCAN = "Trashcan";
  static constexpr std::string_view VIGILANT_LIGHT = "VigilantLight";
  static constexpr std::string_view RESTRICTED_AREA = "RestrictedArea";
  static constexpr std::string_view ABANDONED_CAR = "AbandonedCar";
  // The mission record names this as its refusing thing, paired with the line
  // "does.not.work.wood.crasher".
  static constexpr std::string_view WOOD_CRASHER = "WoodCrasher";
  // Combining it with "DeadBody" in the briefcase only speaks a line: the recipe trades nothing
  // and sets no fact.
  static constexpr std::string_view PLASTIC_BAG = "PlasticBag";
  // Together with CanKey it becomes PlasticKey, and both are given up in the trade. Unmelted Plumb
  // with CanKey only gets the line "plumb.not.melted".
  static constexpr std::string_view MELTED_PLUMB = "MeltedPlumb";
  // Serves twice in the hint list: once inside PickedItemKey and once bare, as a fact whose key is
  // this very text. Changing the value therefore renames that fact as well. A restart after
  // "mission.lost.9" gives the item back.
  static constexpr std::string_view PLASTIC_BAG_WITH_MEAT = "PlasticBagWithMeat";
  static constexpr std::string_view WOOD = "Wood";
  static constexpr std::string_view HUMAN_BONES = "HumanBones";
  static constexpr std::string_view JACK = "Jack";
  // Also the scene name of a room, SCENE_PRISON_FENCE. The restart's "Fence" means the room, not
  // this thing.
  static constexpr std::string_view FENCE = "Fence";
  static constexpr std::string_view BLANKET = "Blanket";
  static constexpr std::string_view SHELF = "Shelf";
  static constexpr std::string_view GUARD = "Guard";
  static constexpr std::string_view TAPE_HOLE = "TapeHole";
  static constexpr std::string_view TVFEED = "TVFeed";
  static constexpr std::string_view DOOR_LOCK_OPEN = "DoorLockOpen";
  static constexpr std::string_view DOOR_LOCK = "DoorLock";
  static constexpr std::string_view DOOR_ENTRANCE = "DoorEntrance";
  static constexpr std::string_view KEY_HOLDER = "KeyHolder";
  static constexpr std::string_view BATTERY = "Battery";
  static constexpr std::string_view BATTERY_HOOD = "BatteryHood";
  static constexpr std::string_view HOOD = "Hood";
  // Combined with MetalBox or with Trap it only draws a spoken line, a different one for each, and
  // nothing is traded.
  static constexpr std::string_view ROTTEN_APPLE = "RottenApple";
  static constexpr std::string_view FLOOR_TUNNEL = "FloorTunnel";
  static constexpr std::string_view MUD = "Mud";
  // Given up along with MetalBox to make Trap, which also sets the used fact of both.
  static constexpr std::string_view STICK = "Stick";
  static constexpr std::string_view TRAP = "Trap";
  // Comes from CanFull combined with SewerKey. Only CanFull is listed as given up, so the trade
  // does not ask for the sewer key.
  static constexpr std::string_view SARDINES_KEY = "CanKey";
  // "CanFull" is what the recipe for copying the key matches and trades away; the plain SARDINES
  // is a separate item with a hint of its own.
  static constexpr std::string_view SARDINES_FULL = "CanFull";
  static constexpr std::string_view FIRE_WOOD = "FireWood";
  static constexpr std::string_view IRON_POT = "IronPot";
  // The value drops the "Iron" that the two neighbouring pots keep.
  static constexpr std::string_view IRON_POT_OFF = "PotOff";
  static constexpr std::string_view IRON_POT_FIRE = "IronPotFire";
  // Its picked-up key opens the hint list, so it is the first hint while unearned. A restart after
  // "mission.lost.8" gives the knife back.
  static constexpr std::string_view KNIFE = "Knife";
  static constexpr std::string_view LIGHTER = "Lighter";
  // Made from CanKey and MeltedPlumb. Still holding it at the end raises the row
  // "balance_prison_key".
  static constexpr std::string_view PLASTIC_KEY = "PlasticKey";
  static constexpr std::string_view PLUMB = "Plumb";
  static constexpr std::string_view SARDINES = "Sardines";
  static constexpr std::string_view SEWER_KEY = "SewerKey";
  static constexpr std::string_view WATER_DISPENSER = "WaterDispenser";
  static constexpr std::string_view FIRE = "Fire";
  static constexpr std::string_view CHIMNEY = "Chimney";
  static constexpr std::string_view CABLE = "Cable";
  static constexpr std::string_view RAT = "Rat";
  static constexpr std::string_view DRAIN = "Drain";
  static constexpr std::string_view GRID = "Grid";
  static constexpr std::string_view FISHING_ROD = "FishingRod";
  static constexpr std::string_view WRENCH = "Wrench";
  static constexpr std::string_view DRAINAGE = "Drainage";
  static constexpr std::string_view PAINT = "Paint";
  static constexpr std::string_view DROPPING_PAINT = "DroppingPaint";
  static constexpr std::string_view DROPPING_WATER = "DroppingWater";
  static constexpr std::string_view ACID = "Acid";
  // The mission record names this as the map item, with OpenPrisonMap as the function that opens
  // the map. Holding it also raises the row "balance_prison_map".
  static constexpr std::string_view DUCT_MAP = "DuctMap";
  static constexpr std::string_view TABLE = "Table";
  static constexpr std::string_view TOILET = "Toilet";
  static constexpr std::string_view HOLE = "Hole";
  // One letter away from TAPES and a separate name. The report asks for "Tape" when it decides
  // whether the tape is a loose end.
  static constexpr std::string_view TAPE = "Tape";
  static constexpr std::string_view TAPES = "Tapes";
  static constexpr std::string_view LADDER = "Ladder";
  static constexpr std::string_view BOTTLE = "Bottle";
  static constexpr std::string_view BOTTLE_CLEAN_WATER = "BottleCleanWater";
  static constexpr std::string_view WALL = "Wall";
  static constexpr std::string_view WINDOW = "Window";
  static constexpr std::string_view METAL_BOX = "MetalBox";
  static constexpr std::string_view WATER = "Water";
  static constexpr std::string_view BOTTLE_WATER = "BottleWater";
  static constexpr std::string_view TUBE_WALL = "TubeWall";
  static constexpr std::string_view TUBE_FLOOR = "TubeFloor";
  static constexpr std::string_view TUBES = "Tubes";

  // Every name above, in this order; a name held by two constants appears twice.
  static constexpr std::array<std::string_view, 83> VOCABULARY = {
      PIGS,
      SEWER_DOOR,
      ART_DOOR,
      TAP,
      GRID_WALL,
      VENTILATION_DUCT,
      TRUNK,
      CARPET,
      TOOLBOX,
      BOARD,
      PRISON,
      TRASHCAN,
      VIGILANT_LIGHT,
      RESTRICTED_AREA,
      ABANDONED_CAR,
      WOOD_CRASHER,
      PLASTIC_BAG,
      MELTED_PLUMB,
      PLASTIC_BAG_WITH_MEAT,
      WOOD,
      HUMAN_BONES,
      JACK,
      FENCE,
      BLANKET,
      SHELF,
      GUARD,
      TAPE_HOLE,
      TVFEED,
      DOOR_LOCK_OPEN,
      DOOR_LOCK,
      DOOR_ENTRANCE,
      KEY_HOLDER,
      BATTERY,
      BATTERY_HOOD,
      HOOD,
      ROTTEN_APPLE,
      FLOOR_TUNNEL,
      MUD,
      STICK,
      TRAP,
      SARDINES_KEY,
      SARDINES_FULL,
      FIRE_WOOD,
      IRON_POT,
      IRON_POT_OFF,
      IRON_POT_FIRE,
      KNIFE,
      LIGHTER,
      PLASTIC_KEY,
      PLUMB,
      SARDINES,
      SEWER_KEY,
      WATER_DISPENSER,
      FIRE,
      CHIMNEY,
      CABLE,
      RAT,
      DRAIN,
      GRID,
      FISHING_ROD,
      WRENCH,
      DRAINAGE,
      PAINT,
      DROPPING_PAINT,
      DROPPING_WATER,
      ACID,
      DUCT_MAP,
      TABLE,
      TOILET,
      HOLE,
      TAPE,
      TAPES,
      LADDER,
      BOTTLE,
      BOTTLE_CLEAN_WATER,
      WALL,
      WINDOW,
      METAL_BOX,
      WATER,
      BOTTLE_WATER,
      TUBE_WALL,
      TUBE_FLOOR,
      TUBES,
  };
};

}  // namespace missions::prison
