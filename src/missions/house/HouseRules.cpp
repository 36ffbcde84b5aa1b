// How the house ends: won once the body is gone, or once it lies in the mended, painted pool with the blood gone;
// a body in the pool with work left undone gives the player away.
#include <string>
#include <string_view>

#include "game/Constants.h"
#include "game/mission/RuleSteps.h"
#include "game/state/Tools.h"
#include "missions/house/HouseItems.h"
#include "missions/house/HouseKeys.h"
#include "missions/house/HouseMission.h"
#include "missions/house/HouseScenes.h"

namespace missions::house {

namespace {

namespace Tools = game::Tools;
using game::rules::Clear;
using game::rules::Get;
using game::rules::LoseTo;

}  // namespace

void ProcessHouseFinish(game::MissionRules& rules) {
  if (Get(PREFS_HOUSE_SUCCESS)) return rules.ProcessSucceed();
  if (Get(PREFS_HOUSE_POOL_BODY_PLACED)) {
    if (Get(PREFS_HOUSE_BLOOD_CLEANED) && Get(PREFS_HOUSE_HOLE_POOL_FIXED_PAINTED)) {
      Tools::SetPrefBool(PREFS_HOUSE_SUCCESS, true);
      return rules.ProcessSucceed();
    }
    Tools::SetPrefString(PREFS_HOUSE_LOST_KEY,
                         Get(PREFS_HOUSE_HOLE_POOL_FIXED_PAINTED) ? "mission.lost.6" : "mission.lost.5");
  }
  LoseTo(rules, PREFS_HOUSE_LOST, SCENE_HOUSE_BACKYARD);
}

void RestartHouseMission(game::MissionRules& rules) {
  Clear({PREFS_HOUSE_WOOD_OPENED});
  Tools::AddReturnProgressPref(PREFS_HOUSE_WOOD_OPENED);
  Clear({PREFS_HOUSE_DEAD_BODY_IN_WOOD, PREFS_HOUSE_DEAD_BODY_IN_CLOSET, PREFS_HOUSE_DEAD_BODY_IN_TRUNK,
         PREFS_HOUSE_DEAD_BODY_BURIED, PREFS_HOUSE_HOLE_DIGGED, PREFS_HOUSE_HOLE_DIGGED_COVERED});
  Tools::AddReturnProgressPref(PREFS_HOUSE_HOLE_DIGGED);
  Clear({PREFS_HOUSE_HOLE_POOL_MADE, PREFS_HOUSE_HOLE_POOL_FIXED, PREFS_HOUSE_HOLE_POOL_FIXED_PAINTED,
         PREFS_HOUSE_POOL_BODY_PLACED, PREFS_HOUSE_DEAD_BODY_USED});
  Tools::SetPrefString(PREFS_HOUSE_LOST_KEY, "");
  // A quit in the fade to the police can leave a win stored beside the loss; after the restart it would let any
  // finish win, wherever the body lies. No real win is ever restarted: every loss comes before one.
  Clear({PREFS_HOUSE_LOST, PREFS_HOUSE_SUCCESS});
  rules.LoadCheckpoint(SCENE_HOUSE_LIVING);
}

}  // namespace missions::house
