// How the laboratory ends: won once the body is gone; a loss replays in the work room, and the restart calms the
// guard again and takes back whatever the loss left in the wrong place.
#include <string>
#include <string_view>

#include "game/Constants.h"
#include "game/mission/RuleSteps.h"
#include "game/state/Tools.h"
#include "missions/lab/LabItems.h"
#include "missions/lab/LabKeys.h"
#include "missions/lab/LabMission.h"
#include "missions/lab/LabScenes.h"

namespace missions::lab {

namespace {

namespace Tools = game::Tools;
using game::rules::Clear;
using game::rules::Get;
using game::rules::LoseTo;

}  // namespace

void ProcessLabFinish(game::MissionRules& rules) {
  if (Get(PREFS_LAB_SUCCESS)) return rules.ProcessSucceed();
  LoseTo(rules, PREFS_LAB_LOST, SCENE_LAB_WORKROOM);
}

void RestartLabMission(game::MissionRules& rules) {
  const std::string lost = Tools::GetPrefString(PREFS_LAB_LOST_KEY);
  Clear({PREFS_LAB_GUARD_ZOMBIE, PREFS_LAB_GUARD_CRAZY, PREFS_LAB_GUARD_DEAD});
  if (lost == "mission.lost.4") Clear({PREFS_LAB_CAGE_BLOODED});
  // The body is back in the player's reach after every loss, not only the cages' one: else it would be nowhere.
  Clear({PREFS_LAB_DEAD_BODY_USED});
  if (lost == "mission.lost.5") rules.Remove(LabItems::DEAD_BODY);
  Clear({PREFS_LAB_DEAD_BODY_CORRIDOR_CAGES, PREFS_LAB_DEAD_BODY_IN_CAGES, PREFS_LAB_LOST});
  Tools::SetPrefString(PREFS_LAB_LOST_KEY, "");
  rules.LoadCheckpoint(SCENE_LAB_WORKROOM);
}

}  // namespace missions::lab
