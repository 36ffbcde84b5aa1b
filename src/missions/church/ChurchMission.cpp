/*
 * Ties the mission together: it builds the one record that carries its rooms, tables, totals and
 * rules, and it says which manager runs which scene. ChurchMission only stores RegisterRooms in
 * the record; no room is registered until that function is called with a world.
 */
#include "missions/church/ChurchMission.h"

#include <memory>

#include "engine/World.h"
#include "game/room/RoomScript.h"
#include "missions/church/BoxDrag.h"
#include "missions/church/ChurchAisleManager.h"
#include "missions/church/ChurchBellTowerManager.h"
#include "missions/church/ChurchCatacombsManager.h"
#include "missions/church/ChurchItems.h"
#include "missions/church/ChurchKeys.h"
#include "missions/church/ChurchLibraryManager.h"
#include "missions/church/ChurchMachineManager.h"
#include "missions/church/ChurchOfficeManager.h"
#include "missions/church/ChurchRoomManager.h"
#include "missions/church/ChurchScenes.h"
#include "missions/church/ConfessionaryManager.h"
#include "missions/church/OrganManager.h"
#include "missions/church/PuzzleDeskManager.h"
#include "missions/church/StatueManager.h"

namespace missions::church {

namespace {

void RegisterRooms(engine::World& world) {
  // The desk's sliding blocks are components of their own, made by the scene.
  world.RegisterComponent("BoxDrag", [] { return std::make_unique<BoxDrag>(); });
  // Each call pairs a manager class with its scene and repeats the class name as text, so renaming
  // a class means changing both by hand.
  game::RegisterRoom<PuzzleDeskManager>(world, SCENE_CHURCH_PUZZLE_DESK, "PuzzleDeskManager");
  game::RegisterRoom<ConfessionaryManager>(world, SCENE_CHURCH_CONFESSIONARY, "ConfessionaryManager");
  game::RegisterRoom<ChurchOfficeManager>(world, SCENE_CHURCH_OFFICE, "ChurchOfficeManager");
  game::RegisterRoom<ChurchLibraryManager>(world, SCENE_CHURCH_LIBRARY, "ChurchLibraryManager");
  game::RegisterRoom<StatueManager>(world, SCENE_CHURCH_STATUE, "StatueManager");
  game::RegisterRoom<OrganManager>(world, SCENE_CHURCH_ORGAN, "OrganManager");
  game::RegisterRoom<ChurchAisleManager>(world, SCENE_CHURCH_AISLE, "ChurchAisleManager");
  game::RegisterRoom<ChurchRoomManager>(world, SCENE_CHURCH_ROOM, "ChurchRoomManager");
  game::RegisterRoom<ChurchMachineManager>(world, SCENE_CHURCH_MACHINE, "ChurchMachineManager");
  game::RegisterRoom<ChurchCatacombsManager>(world, SCENE_CHURCH_CATACOMB, "ChurchCatacombsManager");
  game::RegisterRoom<ChurchBellTowerManager>(world, SCENE_CHURCH_BELL_TOWER, "ChurchBellTowerManager");
}

}  // namespace

// The record is built on the first call, which is also when the pairs, hints and report tables are
// fetched. Later calls return the same object, so callers may keep the reference.
const game::Mission& ChurchMission() {
  // Static, so that the array lives as long as the record that is built from it.
  static constexpr std::string_view kAlsoUnlocks[] = {"Snow"};
  // Designated initializers must follow the order in which game::Mission declares its fields, so a
  // new entry cannot go just anywhere in this list.
  static const game::Mission mission{
      .name = CHAPTER_CHURCH,
      .rooms = ROOMS,
      .startRoom = SCENE_CHURCH_CONFESSIONARY,
      .pairs = ChurchPairs(),
      .hints = ChurchHints(),
      .stateKeys = STATE_KEYS,
      .items = ChurchItems::VOCABULARY,
      .totalPoints = TOTAL_PREFS_CHURCH,
      .totalExtras = TOTAL_PREFS_CHURCH_EXTRAS,
      .finish = ProcessChurchFinish,
      .restart = RestartChurchMission,
      .alsoUnlocks = kAlsoUnlocks,
      .latestUnlocked = "Snow",
      .registerRooms = RegisterRooms,
      .report = ChurchReport(),
  };
  return mission;
}

}  // namespace missions::church
