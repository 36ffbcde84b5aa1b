#include "missions/church/ChurchMission.h"

#include "game/room/RoomScript.h"
#include "missions/church/ChurchItems.h"
#include "missions/church/ChurchKeys.h"
#include "missions/church/ChurchScenes.h"
#include "missions/church/ConfessionaryManager.h"
#include "missions/church/OrganManager.h"

namespace missions::church {

namespace {

void RegisterRooms(engine::World& world) {
  game::RegisterRoom<ConfessionaryManager>(world, SCENE_CHURCH_CONFESSIONARY, "ConfessionaryManager");
  game::RegisterRoom<OrganManager>(world, SCENE_CHURCH_ORGAN, "OrganManager");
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
