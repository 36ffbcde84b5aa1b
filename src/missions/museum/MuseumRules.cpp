// How the museum ends: won once the body is gone; a loss replays in the main hall (a caught card thief is warned
// next time) with the breakers all back on, and the restart puts the exhibits and the stolen card back.
#include <string>
#include <string_view>

#include "game/Constants.h"
#include "game/mission/RuleSteps.h"
#include "game/state/Tools.h"
#include "missions/museum/MuseumItems.h"
#include "missions/museum/MuseumKeys.h"
#include "missions/museum/MuseumMission.h"
#include "missions/museum/MuseumPower.h"
#include "missions/museum/MuseumScenes.h"

namespace missions::museum {

namespace {

namespace Tools = game::Tools;
using game::rules::Clear;
using game::rules::Get;
using game::rules::LoseTo;

// Not among the named keys: only this rule reads it.
constexpr std::string_view kMuseumOfficeDoorOpenedHelp = "museumOfficeDoorOpenedHelp";

}  // namespace

void ProcessMuseumFinish(game::MissionRules& rules) {
  if (Get(PREFS_MUSEUM_SUCCESS)) return rules.ProcessSucceed();
  if (Tools::GetPrefString(PREFS_MUSEUM_LOST_KEY) == "mission.lost.6")
    Tools::SetPrefBool(PREFS_MUSEUM_SHOW_WARN_CARD, true);
  RestoreThermalValues();
  LoseTo(rules, PREFS_MUSEUM_LOST, SCENE_MUSEUM_HALL);
}

void RestartMuseumMission(game::MissionRules& rules) {
  const std::string lost = Tools::GetPrefString(PREFS_MUSEUM_LOST_KEY);
  if (lost == "mission.lost.1") rules.RemoveIfHeld(MuseumItems::DEAD_BODY);
  Clear({PREFS_MUSEUM_WOMAN_DEAD, PREFS_MUSEUM_LOST});
  Tools::SetPrefString(PREFS_MUSEUM_LOST_KEY, "");
  if (lost == "mission.lost.4" || (lost == "mission.lost.1" && rules.Holds(MuseumItems::SECURITY_CARD))) {
    rules.Remove(MuseumItems::SECURITY_CARD);
    rules.Remove(MuseumItems::SECURITY_CARD_MASTER);
    rules.RemoveIfHeld(MuseumItems::DEAD_BODY);
    rules.Remove(MuseumItems::KEYS);
    rules.Remove(MuseumItems::SPEAR);
    Clear({PREFS_MUSEUM_OFFICE_DOOR_OPENED, PREFS_MUSEUM_SAFE_OPENED, PREFS_MUSEUM_SAFE_CRACKED,
           PREFS_MUSEUM_CARD_STOLEN});
    Tools::RemoveProgressPref(PREFS_MUSEUM_CARD_STOLEN);
    Tools::RemoveProgressPref(kMuseumOfficeDoorOpenedHelp);
  }
  if (Get(PREFS_MUSEUM_DEAD_BODY_STAGED)) {
    Clear({PREFS_MUSEUM_DEAD_BODY_STAGED});
    rules.Give(MuseumItems::DEAD_BODY_DISGUISED);
  }
  if ((lost == "mission.lost.8" || lost == "mission.lost.2" || lost == "mission.lost.3") &&
      rules.Holds(MuseumItems::DEAD_BODY_DISGUISED)) {
    rules.Remove(MuseumItems::DEAD_BODY_DISGUISED);
    rules.Give(MuseumItems::DEAD_BODY_EMBALMED);
    rules.Give(MuseumItems::CAVEMAN_CLOTHES);
  }
  Clear({PREFS_MUSEUM_CLUB_USED});
  rules.Remove(MuseumItems::CLUB);
  rules.Remove(MuseumItems::CAVEMAN);
  rules.Remove(MuseumItems::WAX);
  if (lost == "mission.lost.6") return rules.LoadCheckpoint(SCENE_MUSEUM_CAVEMEN_EXHIBIT);
  if (lost == "mission.lost.8" || lost == "mission.lost.1") return rules.LoadCheckpoint(SCENE_MUSEUM_RIGHT_AISLE);
  rules.LoadCheckpoint(SCENE_MUSEUM_HALL);
}

}  // namespace missions::museum
