/*
 * Answers two questions about a mission: whether a saved room may be resumed, from a fixed table
 * kept here, and where a fresh game begins, from the mission's own record in Game. The briefing
 * asks the first before the second when Play is pressed.
 */
#include "frontend/MissionRooms.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <vector>

#include "game/Game.h"

namespace frontend {
namespace {

// The resumable rooms. Train's second bathroom of the corpse is missing on purpose: that room is never resumed.
const std::map<std::string_view, std::vector<std::string_view>>& Resumable() {
  // Built once, on first use. The views point at string literals, which live as long as the
  // program. Names must match exactly, including case, and a room left out of its mission's list
  // is not resumed.
  static const std::map<std::string_view, std::vector<std::string_view>> rooms = {
      {"Train",
       {"Roof", "Cabin", "CargoWagon", "SeatsWagon", "Bridge", "CabinDriver", "Cabin2", "CabinBathroom2", "Restaurant",
        "CabinAisle", "OfficeCrew", "CabinAisle2", "BetweenWagons"}},
      {"Prison",
       {"ArtDeposit", "Cell", "Fence", "SewerRiver", "Control", "Tunnels", "VentilationDuctTwo", "Entrance",
        "CellBlock", "VentilationDuctThree", "CabinWoods", "ControlVCR", "OpenTunnel", "FenceEnergy", "SecurityBox",
        "ControlOutside", "CellBlockControl", "CabinWoodsInterior"}},
      {"Hangar",
       {"HangarBack", "HangarRoad", "HangarSide", "HangarFront", "HangarOffice", "HangarDeposit", "HangarClearing"}},
      {"Museum",
       {"MainHall", "Office", "TopAisle", "Embalmment", "StoreRoom", "RightAisle", "CavemenExhibit", "VendingMachine",
        "CrocodileExhibit"}},
      {"Disassembly",
       {"DisaCar", "Alley", "Street", "DisaSokoban", "DisaEntrance", "DisaContainer", "DisaContainerOffice"}},
      {"Construction", {"ConstructionSite"}},
      {"Lab", {"Shelf", "Corridor", "WorkRoom", "EngineRoom"}},
      {"House", {"Safe", "Pool", "Garage", "Living", "Kitchen", "Backyard", "Basement", "Calendar"}},
      {"Hotel", {"Hall", "Room", "CCTVBox", "Loundry", "Parking", "Passage", "Terrace"}},
      {"Snow", {"SnowMap", "Lake", "Roads", "Truck", "Routes", "Station", "SnowCabinExterior", "SnowCabinInterior"}},
      {"Church",
       {"ChurchAisle", "ChurchConfessionary", "ChurchLibrary", "ChurchOffice", "ChurchOrgan", "PuzzleDesk",
        "ChurchStatue", "ChurchRoom", "ChurchCatacomb", "ChurchMachine", "ChurchBellTower"}},
      {"War",
       {"WarHelicopterOutside", "WarHelicopterInside", "WarStation", "WarMineField", "WarPuzzle", "WarFoundry",
        "WarDeposit", "WarTank"}},
      {"Hospital",
       {"Desk", "Door", "Room101", "Access", "Room102", "Waiting", "Intranet", "Mortuary", "Operating", "Reception"}},
  };
  return rooms;
}

}  // namespace

// The room is looked up only under the given mission: "Office" belongs to Museum but not to Hotel.
// An unknown mission or an empty room name gives false. The briefing's restart uses this too, to
// tell whether the last room played belongs to the wiped mission.
bool IsSceneFromMission(std::string_view mission, std::string_view scene) {
  const auto it = Resumable().find(mission);
  // The test against end() must stay first, since an unknown mission has no list to search.
  return it != Resumable().end() && std::ranges::find(it->second, scene) != it->second.end();
}

// Returns its own copy of the name, so the caller does not depend on the record.
std::string StartRoom(std::string_view mission) {
  const game::Mission* record = game::Game::Current().FindMission(mission);
  return record ? std::string(record->startRoom) : std::string();
}

}  // namespace frontend
