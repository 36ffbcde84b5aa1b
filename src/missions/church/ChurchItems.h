// The Church mission's vocabulary: every item of the briefcase and every clickable thing of its rooms, by the one name
// that the scene objects, item pictures, texts and pairs share.
#pragma once

#include <array>
#include <string_view>

#include "game/mission/Items.h"

namespace missions::church {

// Room code compares pairs against these constants and passes them to the calls that show and hide
// scene objects, so a changed value must change in the scene data too. ChurchHints uses some as
// template arguments, which is why they have to be compile-time constants. Names used through
// ChurchItems but not declared here, such as DEAD_BODY, come from game::Items. A new name also
// goes into VOCABULARY with its size raised: one entry too many fails to compile, one too few
// leaves an empty name at the end.
struct ChurchItems : game::Items {
  // Fits the right keyhole in the library; the green one fits the left.
  static constexpr std::string_view ROSARY_RED = "RosaryRed";
  static constexpr std::string_view ROSARY_GREEN = "RosaryGreen";
  static constexpr std::string_view PAPER = "Paper";
  static constexpr std::string_view ENVELOPE = "Envelope";
  static constexpr std::string_view MASTER_KEY = "MasterKey";
  static constexpr std::string_view CHANDELIER = "Chandelier";
  static constexpr std::string_view ALLEN_WRENCH = "AllenWrench";
  static constexpr std::string_view WEDGE = "Wedge";
  static constexpr std::string_view HEART = "Heart";
  // Names the loose piece in the tower, the item in the briefcase and the rope on the tomb lid.
  // The tower also uses it as the key of the rope's return mark.
  static constexpr std::string_view ROPE = "Rope";
  // Held to the tense rope or to either hanging bell, it cuts the rope.
  static constexpr std::string_view KNIFE = "Knife";
  static constexpr std::string_view LIGHT_BULB = "LightBulb";
  static constexpr std::string_view FLOWER_POT = "FlowerPot";
  // Used on the pulley or on the rope, they move the tomb's lid.
  static constexpr std::string_view LEATHER_GLOVES = "LeatherGloves";
  static constexpr std::string_view MIRROR = "Mirror";
  static constexpr std::string_view CANDLES = "Candles";
  static constexpr std::string_view AISLE_BOOKS = "AisleBooks";
  // The catacomb also passes this same text, as its own constant, when it fades the lid pictures
  // in.
  static constexpr std::string_view TOMB = "Tomb";
  // The spelling is part of the shared name, so it has to stay as it is.
  static constexpr std::string_view POLLEY = "Polley";
  static constexpr std::string_view FLOWER_POT_DECO = "FlowerPotDeco";
  static constexpr std::string_view BED = "Bed";
  static constexpr std::string_view ROOM_WALL = "RoomWall";
  static constexpr std::string_view ROOM_LOSE_WALL = "RoomLoseWall";
  static constexpr std::string_view ROOM_DRAWER = "RoomDrawer";
  static constexpr std::string_view ROOM_CLOSET = "RoomCloset";
  static constexpr std::string_view ROOM_RUG = "RoomRug";
  static constexpr std::string_view TOWER_FLOOR = "TowerFloor";
  static constexpr std::string_view DOOR_ROOM = "DoorRoom";
  static constexpr std::string_view MACHINE = "Machine";
  // The value turns the words round: look for "FrameEmpty" in the scene, not for the constant's
  // name.
  static constexpr std::string_view EMPTY_FRAME = "FrameEmpty";
  static constexpr std::string_view LENS = "Lens";
  static constexpr std::string_view BASE_BULB = "BaseBulb";
  // The dead body used here loses the mission.
  static constexpr std::string_view TOWER_WINDOW = "TowerWindow";
  // The tower shows either this or the cut rope, never both once the fades are done.
  static constexpr std::string_view ROPE_TENSE = "RopeTense";
  static constexpr std::string_view ROPE_CUT = "RopeCut";
  static constexpr std::string_view MECHANISM = "Mechanism";
  static constexpr std::string_view HOSE = "Hose";
  static constexpr std::string_view SCREW = "Screw";
  static constexpr std::string_view PANEL = "Panel";
  static constexpr std::string_view TABLATURE = "Tablature";
  static constexpr std::string_view MARBLE_TOMB = "MarbleTomb";
  static constexpr std::string_view ALTAR = "Altar";
  static constexpr std::string_view STATUE = "Statue";
  static constexpr std::string_view FLOWERS = "Flowers";
  static constexpr std::string_view FURNITURE = "Furniture";
  static constexpr std::string_view LEVER = "Lever";
  static constexpr std::string_view LAMP = "Lamp";
  static constexpr std::string_view BROKEN_LAMP = "BrokenLamp";
  static constexpr std::string_view COAT_RACK = "CoatRack";
  static constexpr std::string_view DESK = "Desk";
  static constexpr std::string_view BOX = "Box";
  static constexpr std::string_view ORGAN = "Organ";
  static constexpr std::string_view CONFESSIONAL = "Confessional";
  // The raised and the lowered bell are two separate objects; the lever swaps them.
  static constexpr std::string_view BELL_UP = "BellUp";
  static constexpr std::string_view BELL_DOWN = "BellDown";
  // The three resting places of a fallen bell: centre with neither prop, left with the pot, right
  // with the stone alone.
  static constexpr std::string_view BELL_FLOOR_CENTER = "BellFloorCenter";
  static constexpr std::string_view BELL_FLOOR_LEFT = "BellFloorLeft";
  static constexpr std::string_view BELL_FLOOR_RIGHT = "BellFloorRight";

  // Every name above, in this order; a name held by two constants appears twice.
  static constexpr std::array<std::string_view, 58> VOCABULARY = {
      ROSARY_RED,
      ROSARY_GREEN,
      PAPER,
      ENVELOPE,
      MASTER_KEY,
      CHANDELIER,
      ALLEN_WRENCH,
      WEDGE,
      HEART,
      ROPE,
      KNIFE,
      LIGHT_BULB,
      FLOWER_POT,
      LEATHER_GLOVES,
      MIRROR,
      CANDLES,
      AISLE_BOOKS,
      TOMB,
      POLLEY,
      FLOWER_POT_DECO,
      BED,
      ROOM_WALL,
      ROOM_LOSE_WALL,
      ROOM_DRAWER,
      ROOM_CLOSET,
      ROOM_RUG,
      TOWER_FLOOR,
      DOOR_ROOM,
      MACHINE,
      EMPTY_FRAME,
      LENS,
      BASE_BULB,
      TOWER_WINDOW,
      ROPE_TENSE,
      ROPE_CUT,
      MECHANISM,
      HOSE,
      SCREW,
      PANEL,
      TABLATURE,
      MARBLE_TOMB,
      ALTAR,
      STATUE,
      FLOWERS,
      FURNITURE,
      LEVER,
      LAMP,
      BROKEN_LAMP,
      COAT_RACK,
      DESK,
      BOX,
      ORGAN,
      CONFESSIONAL,
      BELL_UP,
      BELL_DOWN,
      BELL_FLOOR_CENTER,
      BELL_FLOOR_LEFT,
      BELL_FLOOR_RIGHT,
  };
};

}  // namespace missions::church
