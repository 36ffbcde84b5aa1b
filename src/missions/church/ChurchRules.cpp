// How the church ends: won once the body is gone and the catacomb is shut again; a catacomb left open gives the
// player away. The restart rehangs the bell and mends the statue as the loss needs.
#include <string>
#include <string_view>

#include "game/Constants.h"
#include "game/mission/RuleSteps.h"
#include "game/state/Tools.h"
#include "missions/church/ChurchItems.h"
#include "missions/church/ChurchKeys.h"
#include "missions/church/ChurchMission.h"
#include "missions/church/ChurchScenes.h"

namespace missions::church {

namespace {

namespace Tools = game::Tools;
using game::rules::Clear;
using game::rules::Get;
using game::rules::LoseTo;

}  // namespace

void ProcessChurchFinish(game::MissionRules& rules) {
  const bool success = Get(PREFS_CHURCH_SUCCESS);
  const bool open = Get(PREFS_CHURCH_STATUE_CATACOMB_OPENED);
  if (success && !open) return rules.ProcessSucceed();
  if (success && open) Tools::SetPrefString(PREFS_CHURCH_LOST_KEY, "mission.lost.5");
  LoseTo(rules, PREFS_CHURCH_LOST, SCENE_CHURCH_CONFESSIONARY);
}

void RestartChurchMission(game::MissionRules& rules) {
  const std::string lost = Tools::GetPrefString(PREFS_CHURCH_LOST_KEY);
  rules.RemoveIfHeld(ChurchItems::DEAD_BODY);
  Clear({PREFS_CHURCH_LOST});
  Tools::SetPrefString(PREFS_CHURCH_LOST_KEY, "");
  Clear({PREFS_CHURCH_STATUE_TOMB_OPENED, PREFS_CHURCH_DEAD_BODY_USED, PREFS_CHURCH_DEAD_BODY_THROWN,
         PREFS_CHURCH_DEAD_BODY_IN_CATACOMB});
  Tools::AddReturnProgressPref(PREFS_CHURCH_STATUE_TOMB_OPENED);
  if (lost == "mission.lost.2") {
    rules.RemoveIfHeld(ChurchItems::ROPE);
    Clear({PREFS_CHURCH_ROPE_CUT});
    Tools::SetPrefBool(PREFS_CHURCH_BELL_UP, true);
    Clear({PREFS_CHURCH_BELL_DOWN, PREFS_CHURCH_BELL_FLOOR_CENTER, PREFS_CHURCH_BELL_FLOOR_LEFT,
           PREFS_CHURCH_BELL_FLOOR_RIGHT, PREFS_CHURCH_LEVER_DOWN});
    return rules.LoadCheckpoint(SCENE_CHURCH_BELL_TOWER);
  }
  const bool bellDown =
      Get(PREFS_CHURCH_BELL_FLOOR_CENTER) || Get(PREFS_CHURCH_BELL_FLOOR_LEFT) || Get(PREFS_CHURCH_BELL_FLOOR_RIGHT);
  if (lost == "mission.lost.1" && bellDown) {
    rules.RemoveIfHeld(ChurchItems::ROPE);
    // All three places on the floor: a bell left lying in the centre would still count under the rehung one.
    Clear({PREFS_CHURCH_BELL_FLOOR_CENTER, PREFS_CHURCH_BELL_FLOOR_LEFT, PREFS_CHURCH_BELL_FLOOR_RIGHT,
           PREFS_CHURCH_LEVER_DOWN});
    Tools::SetPrefBool(PREFS_CHURCH_BELL_UP, true);
    Clear({PREFS_CHURCH_BELL_DOWN, PREFS_CHURCH_ROPE_CUT, PREFS_CHURCH_LEVER_DOWN});
  }
  if (Get(PREFS_CHURCH_STATUE_BROKEN_OFF) || Get(PREFS_CHURCH_STATUE_BROKEN_ON)) {
    Clear({PREFS_CHURCH_STATUE_BROKEN_OFF, PREFS_CHURCH_STATUE_BROKEN_ON});
    Tools::SetPrefBool(PREFS_CHURCH_STATUE_NORMAL_ON, true);
    rules.RemoveIfHeld(ChurchItems::HEART);
  }
  Tools::RemoveMissionProgressPref(PREFS_CHURCH_DEAD_BODY_IN_CATACOMB);
  Clear({PREFS_CHURCH_SUCCESS});
  rules.LoadCheckpoint(SCENE_CHURCH_CONFESSIONARY);
}

}  // namespace missions::church
