// How the snowfield ends: won once the body is gone; a loss puts the truck back at its first crossing, and the
// restart undoes the fire, the lake and the grave.
#include <string>
#include <string_view>

#include "game/Constants.h"
#include "game/mission/RuleSteps.h"
#include "game/state/Tools.h"
#include "missions/snow/SnowItems.h"
#include "missions/snow/SnowKeys.h"
#include "missions/snow/SnowMission.h"
#include "missions/snow/SnowScenes.h"

namespace missions::snow {

namespace {

namespace Tools = game::Tools;
using game::rules::Clear;
using game::rules::Get;

}  // namespace

// Decides how the mission closes and how it starts again after a loss. A finish with the success
// flag set ends there; otherwise it records the loss and loads the truck room at node 34. The
// restart then clears the flags for the body, fire and lake, adds steps that depend on the stored
// loss key, and loads the cabin exterior last, once the state is ready.
void ProcessSnowFinish(game::MissionRules& rules) {
  if (Get(PREFS_SNOW_SUCCESS)) return rules.ProcessSucceed();
  Tools::SetPrefBool(PREFS_SNOW_LOST, true);
  rules.HideFinishMission();
  Tools::SetPrefInt(PREFS_SNOW_CURRENT_NODE, 34);
  rules.LoadScene(SCENE_SNOW_TRUCK);
}

void RestartSnowMission(game::MissionRules& rules) {
  const std::string lost = Tools::GetPrefString(PREFS_SNOW_LOST_KEY);
  Clear({PREFS_SNOW_DEAD_BODY_USED, PREFS_SNOW_DEAD_BODY_BURIED, PREFS_SNOW_HOLE_DIGGED});
  Tools::AddOnceReturnProgressPref(PREFS_SNOW_HOLE_DIGGED);
  Clear({PREFS_SNOW_CABIN_ON_FIRE, PREFS_SNOW_CABIN_WITH_GASOLINE, PREFS_SNOW_DEAD_BODY_BONES, PREFS_SNOW_CHIMNEY_ON,
         PREFS_SNOW_WOOD_USED});
  // Wood still in the briefcase was not spent, so its progress is returned only when it is gone.
  if (!rules.Holds(SnowItems::WOOD)) Tools::AddReturnProgressPref(SnowItems::WOOD);
  Clear({PREFS_SNOW_DEAD_BODY_IN_LAKE, PREFS_SNOW_DEAD_BODY_IN_TRUCK, PREFS_SNOW_DEAD_BODY_ANCHORED_IN_LAKE,
         PREFS_SNOW_DEAD_BODY_ANCHORED, PREFS_SNOW_POLICE_KILLED, PREFS_SNOW_SNIPER_SHOT, PREFS_SNOW_ANCHOR_USED});
  if (lost == "mission.lost.1") Tools::AddReturnProgressPref(PREFS_SNOW_HOLE_DIGGED);
  // Only this loss returns the tarp; the flag and the item change together.
  if (lost == "mission.lost.6") {
    Clear({PREFS_SNOW_TARP_USED});
    rules.Give(SnowItems::WOOD_TARP);
  }
  Clear({PREFS_SNOW_LOST});
  // Emptied after both comparisons, so a later restart does not repeat this loss's extra steps.
  Tools::SetPrefString(PREFS_SNOW_LOST_KEY, "");
  rules.LoadCheckpoint(SCENE_SNOW_CABIN_EXTERIOR);
}

}  // namespace missions::snow
