// How the war zone ends: won once the body is gone; a loss goes back to the station, or to the helicopter when it
// exploded there, and the restart lays the mine field afresh.
#include <string>
#include <string_view>

#include "game/Constants.h"
#include "game/mission/RuleSteps.h"
#include "game/state/Tools.h"
#include "missions/war/WarItems.h"
#include "missions/war/WarKeys.h"
#include "missions/war/WarMission.h"
#include "missions/war/WarScenes.h"

namespace missions::war {

namespace {

namespace Tools = game::Tools;
using game::rules::Clear;
using game::rules::Get;
using game::rules::LoseTo;

}  // namespace

void ProcessWarFinish(game::MissionRules& rules) {
  if (Get(PREFS_WAR_SUCCESS)) return rules.ProcessSucceed();
  LoseTo(
      rules, PREFS_WAR_LOST,
      Tools::GetPrefString(PREFS_WAR_LOST_KEY) == "mission.lost.1" ? SCENE_WAR_STATION : SCENE_WAR_HELICOPTER_OUTSIDE);
}

void RestartWarMission(game::MissionRules& rules) {
  const std::string lost = Tools::GetPrefString(PREFS_WAR_LOST_KEY);
  Clear({PREFS_WAR_HELICOPTER_EXPLODED, PREFS_WAR_LOST});
  Tools::SetPrefInt(PREFS_WAR_MINES_NODE, 1);
  for (int i = 1; i <= 15; ++i) Tools::DeletePrefsKey("war_" + std::to_string(i));
  Tools::SetPrefInt(PREFS_WAR_MOVEMENTS, 99);
  rules.LoadCheckpoint(lost == "mission.lost.2" ? SCENE_WAR_HELICOPTER_OUTSIDE : SCENE_WAR_STATION);
  Tools::SetPrefString(PREFS_WAR_LOST_KEY, "");
}

}  // namespace missions::war
