#include "missions/church/ChurchMission.h"

#include "game/room/RoomScript.h"
#include "missions/church/ChurchAisleManager.h"
#include "missions/church/ChurchBellTowerManager.h"

#include "missions/church/ChurchItems.h"
#include "missions/church/ChurchKeys.h"
#include "missions/church/ChurchScenes.h"

namespace missions::church {

namespace {

void RegisterRooms(engine::World& world) {
  game::RegisterRoom<ChurchAisleManager>(world, SCENE_CHURCH_AISLE, "ChurchAisleManager");
  game::RegisterRoom<ChurchBellTowerManager>(world, SCENE_CHURCH_BELL_TOWER, "ChurchBellTowerManager");
}

}  // namespace

const game::Mission& ChurchMission() {
  static constexpr std::string_view kAlsoUnlocks[] = {"Snow"};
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
