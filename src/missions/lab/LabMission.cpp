/*
 * Gathers the mission's tables, totals, rules and rooms into the one record that the game reads.
 * The record names RegisterRooms as a callback, which ties each scene to the manager class that
 * runs it.
 */
#include "missions/lab/LabMission.h"

#include "game/room/RoomScript.h"
#include "missions/lab/CorridorManager.h"
#include "missions/lab/EngineRoomManager.h"
#include "missions/lab/LabItems.h"
#include "missions/lab/LabKeys.h"
#include "missions/lab/LabScenes.h"
#include "missions/lab/ShelfManager.h"
#include "missions/lab/WorkRoomManager.h"

namespace missions::lab {

namespace {

// Each scene name must go with its own manager; a new room needs a line here as well as its place
// in ROOMS.
void RegisterRooms(engine::World& world) {
  game::RegisterRoom<WorkRoomManager>(world, SCENE_LAB_WORKROOM, "WorkRoomManager");
  game::RegisterRoom<ShelfManager>(world, SCENE_LAB_SHELF, "ShelfManager");
  game::RegisterRoom<CorridorManager>(world, SCENE_LAB_CORRIDOR, "CorridorManager");
  game::RegisterRoom<EngineRoomManager>(world, SCENE_LAB_ENGINEROOM, "EngineRoomManager");
}

}  // namespace

// The record is built on the first call, and later calls return the same object, so references to
// it stay valid. The unlock list is static too and outlives the call.
const game::Mission& LabMission() {
  static constexpr std::string_view kAlsoUnlocks[] = {"Hotel", "War"};
  static const game::Mission mission{
      .name = CHAPTER_LAB,
      .rooms = ROOMS,
      .startRoom = SCENE_LAB_WORKROOM,
      .pairs = LabPairs(),
      .hints = LabHints(),
      .stateKeys = STATE_KEYS,
      .items = LabItems::VOCABULARY,
      .totalPoints = TOTAL_PREFS_LAB,
      .totalExtras = TOTAL_PREFS_LAB_EXTRAS,
      .finish = ProcessLabFinish,
      .restart = RestartLabMission,
      .alsoUnlocks = kAlsoUnlocks,
      .latestUnlocked = "Hotel",
      .registerRooms = RegisterRooms,
      .completeAchievement = "LAB_COMPLETE",
      .recipes = DoLabItemsCombinations,
      .recipeOrder = LAB_RECIPE_ORDER,
      .report = LabReport(),
      .adsTimeScenes = game::RemoteConfigParams::AdsTimeScenesLab,
      .adsTimeLose = game::RemoteConfigParams::AdsTimeLoseLab,
  };
  return mission;
}

}  // namespace missions::lab
