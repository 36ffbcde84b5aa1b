// The pairs the Disassembly mission answers: using the one thing on the other, in either order, means something here.
// Anything else gets a plain "that does not work" before the room is asked.
#include <string_view>

#include "missions/disassembly/DisassemblyMission.h"

namespace missions::disassembly {

namespace {
constexpr std::string_view PAIRS[] = {
    "DeadBody_Sewer",
    "Coins_CoinSlot",
    "Coins_PublicPhone",
    "Key_OfficeDoor",
    "Key_Drawer",
    "DeadBody_Trunk",
    "Wood_Car",
    "Wood_Window",
    "Hook_Car",
    "Hook_Sewer",
    "Wood_Sewer",
    "Hook_Window",
    "Wood_Trunk",
    "Hook_Trunk",
    "Wood_CarSprayed",
    "PaintSpray_Car",
    "PaintSpray_Window",
    "PaintSpray_Dumpster",
    "PaintSpray_Trashcan1",
    "PaintSpray_Trashcan2",
    "Wood_Dumpster",
    "Wood_Trashcan1",
    "Wood_Trashcan2",
    "DeadBody_Dumpster",
    "Hook_Cable",
    "Meat_EntranceFloor",
    "Meat_Crane",
    "NinjaHook_EntranceWall",
    "Cable_EntranceWall",
    "NinjaHook_Trashcan",
    "Screwdriver_Airbag",
    "Battery_AutoElevator",
    "Battery_Floor",
    "OfficeTable_Notebook",
    "WindowContainer_Airbag",
    "FireExtinguisher_WindowContainer",
    "Screwdriver_WindowContainer",
    "FireExtinguisher_Container",
    "FireExtinguisher_Chair",
    "FireExtinguisher_Airbag",
    "FireExtinguisher_ContainerExteriorDoor",
    "Screwdriver_DestroyedCar",
    "Screwdriver_AirbagInflated",
    "DestroyedCar_Airbag",
    "ContainerExteriorDoor_Airbag",
    "ContainerExteriorDoor_Screwdriver",
    "DestroyedCar_AirbagInflated",
    "Key_CompacterControls",
    "Screwdriver_KeyHole",
    "Key_KeyHole",
    "Hook_Dog",
    "Meat_Dog",
};
}  // namespace

std::span<const std::string_view> DisassemblyPairs() {
  return PAIRS;
}

}  // namespace missions::disassembly
