// How the scrapyard ends: won once the body is gone; a loss goes back to the entrance once the street is behind the
// player, else to the street, and the restart counts the alarms and the body's trips afresh.
#include <string>
#include <string_view>

#include "game/Constants.h"
#include "game/mission/RuleSteps.h"
#include "game/state/Tools.h"
#include "missions/disassembly/DisassemblyItems.h"
#include "missions/disassembly/DisassemblyKeys.h"
#include "missions/disassembly/DisassemblyMission.h"
#include "missions/disassembly/DisassemblyScenes.h"

namespace missions::disassembly {

namespace {

namespace Tools = game::Tools;
using game::rules::Clear;
using game::rules::Get;
using game::rules::LoseTo;

}  // namespace

void ProcessDisassemblyFinish(game::MissionRules& rules) {
  if (Get(PREFS_DISASSEMBLY_SUCCESS)) return rules.ProcessSucceed();
  LoseTo(rules, PREFS_DISASSEMBLY_LOST,
         Get(PREFS_DISASSEMBLY_STREET_PASSED) ? SCENE_DISASSEMBLY_ENTRANCE : SCENE_DISASSEMBLY_STREET);
}

void RestartDisassemblyMission(game::MissionRules& rules) {
  const std::string lost = Tools::GetPrefString(PREFS_DISASSEMBLY_LOST_KEY);
  if (lost == "mission.lost.2") {
    rules.Give(DisassemblyItems::DEAD_BODY);
  } else if (lost == "mission.lost.7") {
    rules.Remove(DisassemblyItems::DEAD_BODY);
  }
  Tools::SetPrefInt(PREFS_DISASSEMBLY_DEAD_BODY_CT, 0);
  Tools::SetPrefInt(PREFS_DISASSEMBLY_CAR_ALARM_CT, 0);
  Clear({PREFS_DISASSEMBLY_LOST});
  Tools::SetPrefString(PREFS_DISASSEMBLY_LOST_KEY, "");
  rules.LoadCheckpoint(Get(PREFS_DISASSEMBLY_STREET_PASSED) ? SCENE_DISASSEMBLY_ENTRANCE : SCENE_DISASSEMBLY_STREET);
}

}  // namespace missions::disassembly
