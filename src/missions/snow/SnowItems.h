// The Snow mission's vocabulary: every item of the briefcase and every clickable thing of its rooms, by the one name
// that the scene objects, item pictures, texts and pairs share.
#pragma once

#include <array>
#include <string_view>

#include "game/mission/Items.h"

namespace missions::snow {

// Gives the Snow rooms, rules and recipes one spelling for each thing, on top of what game::Items
// supplies. SnowMission hands VOCABULARY to the game as the mission's items, and the pair table
// joins two such names with an underscore, as in Pick_Lake. The pairs, recipes and report write
// the names out as literals, so a value changed here must be changed there too; the compiler
// cannot notice a difference.
struct SnowItems : game::Items {
  // DoSnowItemsCombinations trades the body and the anchor for this item. It has pairs of its own,
  // such as AnchoredDeadBody_Lake beside DeadBody_Lake.
  static constexpr std::string_view ANCHORED_DEAD_BODY = "AnchoredDeadBody";
  static constexpr std::string_view SHELLS = "Shells";
  static constexpr std::string_view WOOD = "Wood";
  static constexpr std::string_view PICK = "Pick";
  static constexpr std::string_view SHOVEL = "Shovel";
  static constexpr std::string_view ANCHOR = "Anchor";
  // The text is GasCan, not Can, and the pairs and the report use that spelling. Gas, further
  // down, is a different thing: GasCan_Gas pairs the two.
  static constexpr std::string_view CAN = "GasCan";
  static constexpr std::string_view MOOSE = "Moose";
  static constexpr std::string_view KEYS = "Keys";
  static constexpr std::string_view BOTTLES = "Bottles";
  static constexpr std::string_view CABINET = "Cabinet";
  static constexpr std::string_view LIGHTER = "Lighter";
  static constexpr std::string_view MACHETE = "Machete";
  static constexpr std::string_view MAP = "Map";
  static constexpr std::string_view WHEEL = "Wheel";
  static constexpr std::string_view SNIPER = "Sniper";
  static constexpr std::string_view WALLET = "Wallet";
  static constexpr std::string_view WOOD_TARP = "WoodTarp";
  static constexpr std::string_view IGNITION = "Ignition";
  static constexpr std::string_view POLICE_BOX = "PoliceBox";
  static constexpr std::string_view SUNSHADE = "Sunshade";
  // Same text as the room name SCENE_SNOW_LAKE, just as Truck names both a thing and a room.
  static constexpr std::string_view LAKE = "Lake";
  static constexpr std::string_view SNOW = "Snow";
  static constexpr std::string_view GAS = "Gas";
  static constexpr std::string_view GBOX = "GBox";
  static constexpr std::string_view WOOD_PILED = "WoodPiled";
  // Fire and Fireplace have separate pairs: GasCan_Fire is listed, GasCan_Fireplace is not.
  static constexpr std::string_view FIRE = "Fire";
  static constexpr std::string_view FIREPLACE = "Fireplace";
  static constexpr std::string_view HOLE = "Hole";
  static constexpr std::string_view LOCKER = "Locker";
  static constexpr std::string_view TRUCK = "Truck";
  static constexpr std::string_view CABIN = "Cabin";
  static constexpr std::string_view WALL = "Wall";
  static constexpr std::string_view TABLE = "Table";
  static constexpr std::string_view CHIMNEY = "Chimney";

  // Every name above, in this order; a name held by two constants appears twice.
  static constexpr std::array<std::string_view, 35> VOCABULARY = {
      ANCHORED_DEAD_BODY,
      SHELLS,
      WOOD,
      PICK,
      SHOVEL,
      ANCHOR,
      CAN,
      MOOSE,
      KEYS,
      BOTTLES,
      CABINET,
      LIGHTER,
      MACHETE,
      MAP,
      WHEEL,
      SNIPER,
      WALLET,
      WOOD_TARP,
      IGNITION,
      POLICE_BOX,
      SUNSHADE,
      LAKE,
      SNOW,
      GAS,
      GBOX,
      WOOD_PILED,
      FIRE,
      FIREPLACE,
      HOLE,
      LOCKER,
      TRUCK,
      CABIN,
      WALL,
      TABLE,
      CHIMNEY,
  };
};

}  // namespace missions::snow
