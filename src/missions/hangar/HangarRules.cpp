// How the airfield ends: won once every plane has fuel and the body flies in the third cargo; all cargos aboard
// with a plane dry, or the body in the wrong cargo, gives the player away.
#include <string>
#include <string_view>

#include "game/Constants.h"
#include "game/mission/RuleSteps.h"
#include "game/state/Tools.h"
#include "missions/hangar/HangarItems.h"
#include "missions/hangar/HangarKeys.h"
#include "missions/hangar/HangarMission.h"
#include "missions/hangar/HangarScenes.h"

namespace missions::hangar {

namespace {

namespace Tools = game::Tools;
using game::rules::Clear;
using game::rules::Get;
using game::rules::LoseTo;

}  // namespace

// Tests the win first and returns on it, so a pass that succeeds never writes a reason for losing.
void ProcessHangarFinish(game::MissionRules& rules) {
  // A plane with no saved fuel value reads as 0, which counts as dry below.
  const int fuel1 = Tools::GetPrefInt(PREFS_HANGAR_FUEL_PLANE_1, 0);
  const int fuel2 = Tools::GetPrefInt(PREFS_HANGAR_FUEL_PLANE_2, 0);
  const int fuel3 = Tools::GetPrefInt(PREFS_HANGAR_FUEL_PLANE_3, 0);
  // The flag is saved and then read back, so a win recorded on an earlier pass still counts. Which
  // planes the cargos are on plays no part here.
  if (fuel1 >= 1 && fuel2 >= 1 && fuel3 >= 1 && Get(PREFS_HANGAR_BODY_IN_CARGO_3))
    Tools::SetPrefBool(PREFS_HANGAR_SUCCESS, true);
  if (Get(PREFS_HANGAR_SUCCESS)) return rules.ProcessSucceed();
  if (Get(PREFS_HANGAR_CARGO_1_PLANE_1) && Get(PREFS_HANGAR_CARGO_2_PLANE_2) && Get(PREFS_HANGAR_CARGO_3_PLANE_3)) {
    // Fuel is judged before the body: with fuel 1, 1, 0 and the body in cargo 1 the reason is
    // mission.lost.3, not mission.lost.6.
    if (fuel1 == 0 || fuel2 == 0 || fuel3 == 0) {
      Tools::SetPrefString(PREFS_HANGAR_LOST_KEY, "mission.lost.3");
    } else if (Get(PREFS_HANGAR_BODY_IN_CARGO_1) || Get(PREFS_HANGAR_BODY_IN_CARGO_2)) {
      Tools::SetPrefString(PREFS_HANGAR_LOST_KEY, "mission.lost.6");
    }
  }
  LoseTo(rules, PREFS_HANGAR_LOST,
         Tools::GetPrefString(PREFS_HANGAR_LOST_KEY) == "mission.lost.2" ? SCENE_HANGAR_CLEARING : SCENE_HANGAR_FRONT);
}

// The reason is copied first because the saved one is blanked halfway through, while the branches
// after that still depend on it.
void RestartHangarMission(game::MissionRules& rules) {
  const std::string lost = Tools::GetPrefString(PREFS_HANGAR_LOST_KEY);
  // These two reasons keep the fuel hoses, cables and loaded fuel as they were.
  if (lost != "mission.lost.2" && lost != "mission.lost.8")
    Clear({PREFS_HANGAR_FUEL_LOADED, PREFS_HANGAR_FUEL_HOSE_PLANE_1, PREFS_HANGAR_FUEL_HOSE_PLANE_2,
           PREFS_HANGAR_FUEL_HOSE_PLANE_3, PREFS_HANGAR_CABLE_IN_PLANE_1, PREFS_HANGAR_CABLE_IN_PLANE_2,
           PREFS_HANGAR_CABLE_IN_PLANE_3});
  if (lost == "mission.lost.1" || lost == "mission.lost.3" || lost == "mission.lost.4" || lost == "mission.lost.5" ||
      lost == "mission.lost.6") {
    // Only the first cargo holding the body is taken back. With the body in cargo 2,
    // hangarCargo2Plane2 and hangarCargo2Used become false and Cargo2 is given; the body flag
    // stays set, so the body is still inside.
    for (int n = 1; n <= 3; ++n) {
      const std::string i = std::to_string(n);
      if (!Get("hangarBodyInCargo" + i)) continue;
      Tools::SetPrefBool("hangarCargo" + i + "Plane" + i, false);
      Tools::SetPrefBool("hangarCargo" + i + "Used", false);
      // The progress entry is removed only together with handing the crate back, so a crate
      // already held changes neither.
      if (!rules.Holds("Cargo" + i)) {
        rules.Give("Cargo" + i);
        Tools::RemoveProgressPref("hangarCargo" + i + "Plane" + i);
      }
      if (!rules.Holds(HangarItems::MANUAL_ELEVATOR)) {
        rules.Give(HangarItems::MANUAL_ELEVATOR);
        Tools::RemoveReturnProgressPref(HangarItems::MANUAL_ELEVATOR);
      }
      break;
    }
  }
  Tools::DeletePrefsKey(PREFS_HANGAR_PLANE_ON_FIRE);
  Clear({PREFS_HANGAR_OFFICE_GUY_OVERDOSE, PREFS_HANGAR_OFFICE_GUY_KILLED, PREFS_HANGAR_LOST});
  Tools::SetPrefString(PREFS_HANGAR_LOST_KEY, "");
  if (lost == "mission.lost.11") Clear({PREFS_HANGAR_WINDSHIELD_BROKEN});
  if (lost == "mission.lost.13") Clear({PREFS_HANGAR_DRUG_USED_2});
  if (lost == "mission.lost.10") {
    rules.Give(HangarItems::KNIFE);
    return rules.LoadCheckpoint(SCENE_HANGAR_FRONT);
  }
  // The body may be held plain or packed, so both forms are removed along with the picked-up flag.
  if (lost == "mission.lost.2") {
    Clear({PREFS_HANGAR_DEAD_BODY_PICKED_UP});
    rules.Remove(HangarItems::DEAD_BODY);
    rules.Remove(HangarItems::DEAD_BODY_PACKED);
    return rules.LoadCheckpoint(SCENE_HANGAR_CLEARING);
  }
  // Swaps the separate body and wheel for the joined item, so the player restarts at the deposit
  // with the two together.
  if (lost == "mission.lost.8") {
    rules.Remove(HangarItems::DEAD_BODY);
    rules.Remove(HangarItems::TRACTOR_WHEEL);
    rules.Remove(HangarItems::TRACTOR_WHEEL_HOOKED);
    rules.Give(HangarItems::DEAD_BODY_IN_WHEEL);
    return rules.LoadCheckpoint(SCENE_HANGAR_DEPOSIT);
  }
  // No return here: after its own repairs this reason goes on to the common checkpoint at the
  // front.
  if (lost == "mission.lost.9") {
    rules.Give(HangarItems::SMOKE_COAL);
    Clear({PREFS_HANGAR_OFFICE_GUY_FIXING_CAR, PREFS_HANGAR_CAR_BROKEN});
  }
  rules.LoadCheckpoint(SCENE_HANGAR_FRONT);
}

}  // namespace missions::hangar
