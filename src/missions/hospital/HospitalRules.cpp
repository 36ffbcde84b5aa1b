// How the hospital ends: won once the body is gone and the morgue is shut again; a morgue left open gives the
// player away, and the restart undoes every death and every certificate used.
#include <string>
#include <string_view>

#include "game/Constants.h"
#include "game/mission/RuleSteps.h"
#include "game/state/Tools.h"
#include "missions/hospital/HospitalItems.h"
#include "missions/hospital/HospitalKeys.h"
#include "missions/hospital/HospitalMission.h"
#include "missions/hospital/HospitalScenes.h"

namespace missions::hospital {

namespace {

namespace Tools = game::Tools;
using game::rules::Clear;
using game::rules::Get;
using game::rules::LoseTo;

}  // namespace

// Both flags are read before anything is written, and a win needs success with the morgue shut.
// With success set and the morgue open, the success flag is withdrawn and the lost key becomes
// mission.lost.8 before LoseTo runs. LoseTo is also reached when success was never set.
void ProcessHospitalFinish(game::MissionRules& rules) {
  const bool success = Get(PREFS_HOSPITAL_SUCCESS);
  const bool morgueOpen = Get(PREFS_HOSPITAL_MORGUE_DOOR_OPENED);
  if (success && !morgueOpen) return rules.ProcessSucceed();
  if (success && morgueOpen) {
    Tools::SetPrefBool(PREFS_HOSPITAL_SUCCESS, false);
    Tools::SetPrefString(PREFS_HOSPITAL_LOST_KEY, "mission.lost.8");
  }
  LoseTo(rules, PREFS_HOSPITAL_LOST, SCENE_HOSPITAL_RECEPTION);
}

void RestartHospitalMission(game::MissionRules& rules) {
  // Copied before the key is emptied further down, because the opener and the certificate steps
  // both depend on which loss it was.
  const std::string lost = Tools::GetPrefString(PREFS_HOSPITAL_LOST_KEY);
  // Keys not in this list keep their values, PREFS_HOSPITAL_CARDS_USED for one.
  Clear({PREFS_HOSPITAL_CARDIAC_MONITOR_ON, PREFS_HOSPITAL_CRASHER_KILLED, PREFS_HOSPITAL_COUPLE_KILLED,
         PREFS_HOSPITAL_DOCTOR_KILLED, PREFS_HOSPITAL_SECRETARY_DEAD, PREFS_HOSPITAL_DEAD_BODY_STORAGE,
         PREFS_HOSPITAL_MORGUE_DOOR_OPENED, PREFS_HOSPITAL_CERT_GREEN_102_1_USED, PREFS_HOSPITAL_CERT_RED_102_1_USED,
         PREFS_HOSPITAL_CERT_RED_102_2_USED, PREFS_HOSPITAL_CERT_GREEN_101_USED, PREFS_HOSPITAL_CERT_RED_101_USED});
  rules.RemoveIfHeld(HospitalItems::DEAD_BODY);
  // Losses 3, 4 and 7 put the desk opener back in the briefcase, unless it is still there, so it
  // is not given twice.
  if ((lost == "mission.lost.4" || lost == "mission.lost.3" || lost == "mission.lost.7") &&
      !rules.Holds(HospitalItems::DESK_OPENER))
    rules.Give(HospitalItems::DESK_OPENER);
  if (lost == "mission.lost.11") Tools::RemoveReturnProgressPref(PREFS_HOSPITAL_CERT_GREEN_101_USED);
  Clear({PREFS_HOSPITAL_LOST});
  Tools::SetPrefString(PREFS_HOSPITAL_LOST_KEY, "");
  // Loading comes last, so that the reception is entered with the state already reset.
  rules.LoadCheckpoint(SCENE_HOSPITAL_RECEPTION);
}

}  // namespace missions::hospital
