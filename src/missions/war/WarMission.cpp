/*
 * Gathers the War mission's tables, totals and rule functions into one constant record and hands
 * out a reference to it. RegisterRooms travels inside that record as a function, so building the
 * record registers nothing; the scenes get their managers only when it is called with a world.
 */
#include "missions/war/WarMission.h"

#include "game/room/RoomScript.h"
#include "missions/war/WarDepositManager.h"
#include "missions/war/WarFoundryManager.h"
#include "missions/war/WarHelicopterInsideManager.h"
#include "missions/war/WarHelicopterOutsideManager.h"
#include "missions/war/WarItems.h"
#include "missions/war/WarKeys.h"
#include "missions/war/WarMineFieldManager.h"
#include "missions/war/WarPuzzleManager.h"
#include "missions/war/WarScenes.h"
#include "missions/war/WarStationManager.h"
#include "missions/war/WarTankManager.h"

namespace missions::war {

namespace {

// Ties each scene to the manager class that runs it. The class is given twice, as template
// argument and as text, so renaming a manager means changing both.
void RegisterRooms(engine::World& world) {
  game::RegisterRoom<WarStationManager>(world, SCENE_WAR_STATION, "WarStationManager");
  game::RegisterRoom<WarDepositManager>(world, SCENE_WAR_DEPOSIT, "WarDepositManager");
  game::RegisterRoom<WarMineFieldManager>(world, SCENE_WAR_MINE_FIELD, "WarMineFieldManager");
  game::RegisterRoom<WarHelicopterOutsideManager>(world, SCENE_WAR_HELICOPTER_OUTSIDE, "WarHelicopterOutsideManager");
  game::RegisterRoom<WarHelicopterInsideManager>(world, SCENE_WAR_HELICOPTER_INSIDE, "WarHelicopterInsideManager");
  game::RegisterRoom<WarPuzzleManager>(world, SCENE_WAR_PUZZLE, "WarPuzzleManager");
  game::RegisterRoom<WarFoundryManager>(world, SCENE_WAR_FOUNDRY, "WarFoundryManager");
  game::RegisterRoom<WarTankManager>(world, SCENE_WAR_TANK, "WarTankManager");
}

}  // namespace

// The record is built on the first call and every later call returns the same object, so callers
// may keep the reference.
const game::Mission& WarMission() {
  static constexpr std::string_view kAlsoUnlocks[] = {"House"};
  // Designated initializers must follow the order in which game::Mission declares its fields.
  static const game::Mission mission{
      .name = CHAPTER_WAR,
      .rooms = ROOMS,
      .startRoom = SCENE_WAR_STATION,
      .pairs = WarPairs(),
      .hints = WarHints(),
      .stateKeys = STATE_KEYS,
      .items = WarItems::VOCABULARY,
      .totalPoints = TOTAL_PREFS_WAR,
      .totalExtras = TOTAL_PREFS_WAR_EXTRAS,
      .finish = ProcessWarFinish,
      .restart = RestartWarMission,
      .alsoUnlocks = kAlsoUnlocks,
      .latestUnlocked = "House",
      .registerRooms = RegisterRooms,
      .recipes = DoWarItemsCombinations,
      .recipeOrder = WAR_RECIPE_ORDER,
      .report = WarReport(),
  };
  return mission;
}

}  // namespace missions::war
