// The Hotel mission's vocabulary: every item of the briefcase and every clickable thing of its rooms, by the one name
// that the scene objects, item pictures, texts and pairs share.
#pragma once

#include <array>
#include <string_view>

#include "game/mission/Items.h"

namespace missions::hotel {

// Extends the shared game::Items, so code can reach both sets through one name; HallManager takes
// DEAD_BODY from the base that way. The constants are compared as text, so the spelling is what
// ties an item to its scene object. A new constant must also be added to VOCABULARY and its size
// raised: too many entries do not compile, too few leave an empty name at the end.
struct HotelItems : game::Items {
  // Shares its text with the part of the same name in each cable row, so one word names both the
  // briefcase item and its picture on a floor.
  static constexpr std::string_view MULTIPLEXOR = "Multiplexor";
  static constexpr std::string_view BED_BARS = "BedBars";
  // Kept apart from SHEETS, the clean ones on the cart: holding these in the lift loses the
  // mission, while holding the clean ones lets the cart move on.
  static constexpr std::string_view BLOOD_SHEETS = "BloodSheets";
  static constexpr std::string_view SHEETS = "Sheets";
  static constexpr std::string_view SIGNS = "Signs";
  static constexpr std::string_view BED = "Bed";
  static constexpr std::string_view HANDLE = "Handle";
  static constexpr std::string_view WALL = "Wall";
  static constexpr std::string_view BOXES = "Boxes";
  static constexpr std::string_view TAP = "Tap";
  // Names the item, its picture, its spot and its return credit in the cable box.
  static constexpr std::string_view PLIERS = "Pliers";
  static constexpr std::string_view WINDOW = "Window";
  static constexpr std::string_view CLIP_SPACE = "ClipSpace";
  static constexpr std::string_view FUSES = "Fuses";
  static constexpr std::string_view TRASH_SWITCH = "TrashSwitch";
  static constexpr std::string_view TRASH_COMPACTOR = "TrashCompactor";
  static constexpr std::string_view VALVE = "Valve";
  static constexpr std::string_view KEYS = "Keys";
  // The item in the briefcase only. Once hung, a sign is drawn by a separate picture for each
  // door, such as "RoomSignNo".
  static constexpr std::string_view SIGN_NO = "SignNo";
  static constexpr std::string_view SIGN_YES = "SignYes";
  static constexpr std::string_view TANK = "Tank";
  static constexpr std::string_view TV = "TV";
  static constexpr std::string_view CABLE_TV = "CableTV";
  static constexpr std::string_view CLOSET = "Closet";
  static constexpr std::string_view NEXT_ROOM_DOOR = "NextRoomDoor";
  static constexpr std::string_view ROOM_DOOR = "RoomDoor";
  static constexpr std::string_view DOOR = "Door";
  // The target for KEYS; the picture of the open door has its own name in HallManager.
  static constexpr std::string_view LAUNDRY_DOOR = "LaundryDoor";
  static constexpr std::string_view LAUNDRY_CAR = "LaundryCar";
  static constexpr std::string_view TRUCK = "Truck";
  static constexpr std::string_view DUMPSTER = "Dumpster";
  static constexpr std::string_view STAIRS = "Stairs";
  static constexpr std::string_view VAULT = "Vault";
  static constexpr std::string_view LAUNDRY_DUCT = "LaundryDuct";
  static constexpr std::string_view TRASH_DUCT = "TrashDuct";
  // The six floor names must equal "Floor" plus the number, since the cable box builds them that
  // way rather than using these constants.
  static constexpr std::string_view FLOOR_1 = "Floor1";
  static constexpr std::string_view FLOOR_2 = "Floor2";
  static constexpr std::string_view FLOOR_3 = "Floor3";
  static constexpr std::string_view FLOOR_4 = "Floor4";
  static constexpr std::string_view FLOOR_5 = "Floor5";
  static constexpr std::string_view FLOOR_6 = "Floor6";

  // Every name above, in this order; a name held by two constants appears twice.
  static constexpr std::array<std::string_view, 41> VOCABULARY = {
      MULTIPLEXOR,  BED_BARS,    BLOOD_SHEETS, SHEETS,     SIGNS,    BED,          HANDLE,          WALL,       BOXES,
      TAP,          PLIERS,      WINDOW,       CLIP_SPACE, FUSES,    TRASH_SWITCH, TRASH_COMPACTOR, VALVE,      KEYS,
      SIGN_NO,      SIGN_YES,    TANK,         TV,         CABLE_TV, CLOSET,       NEXT_ROOM_DOOR,  ROOM_DOOR,  DOOR,
      LAUNDRY_DOOR, LAUNDRY_CAR, TRUCK,        DUMPSTER,   STAIRS,   VAULT,        LAUNDRY_DUCT,    TRASH_DUCT, FLOOR_1,
      FLOOR_2,      FLOOR_3,     FLOOR_4,      FLOOR_5,    FLOOR_6,
  };
};

}  // namespace missions::hotel
