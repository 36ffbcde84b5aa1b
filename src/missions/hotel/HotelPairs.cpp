// The pairs the Hotel mission answers: using the one thing on the other, in either order, means something here.
// Anything else gets a plain "that does not work" before the room is asked.
#include <string_view>

#include "missions/hotel/HotelMission.h"

namespace missions::hotel {

namespace {
constexpr std::string_view PAIRS[] = {
    "Pliers_Multiplexor",
    "TV_Multiplexor",
    "TV_Pliers",
    "CableTV_Multiplexor",
    "DeadBody_Closet",
    "Keys_LaundryCar",
    "Keys_LaundryDoor",
    "SignYes_NextRoomDoor",
    "SignNo_NextRoomDoor",
    "SignYes_RoomDoor",
    "SignNo_RoomDoor",
    "Sheets_LaundryCar",
    "Sheets_Keys",
    "Valve_Handle",
    "Wall_BedBars",
    "DeadBody_Dumpster",
    "DeadBody_Truck",
    "DeadBody_Stairs",
    "Pliers_ClipSpace",
    "Pliers_ExitCCTV",
    "Pliers_Floor1",
    "Pliers_Floor2",
    "Pliers_Floor3",
    "Pliers_Floor4",
    "Pliers_Floor5",
    "Pliers_Floor6",
    "Multiplexor_Floor1",
    "Multiplexor_Floor2",
    "Multiplexor_Floor3",
    "Multiplexor_Floor4",
    "Multiplexor_Floor5",
    "Multiplexor_Floor6",
    "DeadBody_Tank",
    "DeadBody_LaundryDuct",
    "DeadBody_TrashDuct",
    "DeadBody_Vault",
    "Pliers_Tap",
    "Pliers_Valve",
    "Handle_Tap",
    "Fuses_TrashSwitch",
    "Fuses_Boxes",
    "Fuses_TrashCompactor",
    "BloodSheets_TrashDuct",
    "BloodSheets_LaundryDuct",
    "Sheets_Bed",
    "BloodSheets_Bed",
    "BloodSheets_Sheets",
    "BloodSheets_Tap",
    "BedBars_Bed",
    "DeadBody_Bed",
    "BedBars_BloodSheets",
    "BedBars_Sheets",
    "DeadBody_BloodSheets",
    "DeadBody_Sheets",
    "DeadBody_Window",
    "SignNo_Door",
};
}  // namespace

std::span<const std::string_view> HotelPairs() {
  return PAIRS;
}

}  // namespace missions::hotel
