// How the hotel ends: won once the body is gone; otherwise the loss says what gave the player away (the sheets in
// the trash, in the laundry, or still in hand), and the restart takes the body back to the room.
#include <string>
#include <string_view>

#include "game/Constants.h"
#include "game/mission/RuleSteps.h"
#include "game/state/Tools.h"
#include "missions/hotel/HotelItems.h"
#include "missions/hotel/HotelKeys.h"
#include "missions/hotel/HotelMission.h"
#include "missions/hotel/HotelScenes.h"

namespace missions::hotel {

namespace {

namespace Tools = game::Tools;
using game::rules::Clear;
using game::rules::Get;
using game::rules::LoseTo;

}  // namespace

void ProcessHotelFinish(game::MissionRules& rules) {
  if (Get(PREFS_HOTEL_SUCCESS)) return rules.ProcessSucceed();
  if (Get(PREFS_HOTEL_DEAD_BODY_PROCESSED)) {
    if (Get(PREFS_HOTEL_BLOOD_SHEETS_USED)) {
      if (Get(PREFS_HOTEL_BLOOD_SHEETS_TRASH)) {
        Tools::SetPrefString(PREFS_HOTEL_LOST_KEY, "mission.lost.16");
      } else if (Get(PREFS_HOTEL_BLOOD_SHEETS_LAUNDRY)) {
        Tools::SetPrefString(PREFS_HOTEL_LOST_KEY, "mission.lost.15");
      }
    } else {
      Tools::SetPrefString(PREFS_HOTEL_LOST_KEY,
                           rules.Holds(HotelItems::BLOOD_SHEETS) ? "mission.lost.13" : "mission.lost.14");
    }
  }
  LoseTo(rules, PREFS_HOTEL_LOST, SCENE_HOTEL_ROOM);
}

void RestartHotelMission(game::MissionRules& rules) {
  const std::string lost = Tools::GetPrefString(PREFS_HOTEL_LOST_KEY);
  Clear({PREFS_HOTEL_DEAD_BODY_USED});
  // The sheets go back on the bed wherever they were; only sheets that went down a duct lose their point.
  if (Get(PREFS_HOTEL_BLOOD_SHEETS_USED)) Tools::RemoveProgressPref(PREFS_HOTEL_BLOOD_SHEETS_TRASH);
  rules.RemoveIfHeld(HotelItems::BLOOD_SHEETS);
  Clear({PREFS_HOTEL_DEAD_BODY_STAIRS, PREFS_HOTEL_DEAD_BODY_CAR, PREFS_HOTEL_DEAD_BODY_DUMPSTER,
         PREFS_HOTEL_DEAD_BODY_IN_CLOSET, PREFS_HOTEL_DEAD_BODY_VAULT, PREFS_HOTEL_DEAD_BODY_IN_TRASH,
         PREFS_HOTEL_DEAD_BODY_IN_LAUNDRY, PREFS_HOTEL_DEAD_BODY_IN_TANK, PREFS_HOTEL_BLOOD_SHEETS_TRASH,
         PREFS_HOTEL_BLOOD_SHEETS_LAUNDRY, PREFS_HOTEL_DEAD_BODY_PROCESSED, PREFS_HOTEL_BLOOD_SHEETS_USED,
         PREFS_HOTEL_DEAD_BODY_THROWN_WINDOW});
  if (lost == "mission.lost.17")
    Clear({PREFS_HOTEL_NEXT_ROOM_SIGN_YES, PREFS_HOTEL_NEXT_ROOM_SIGN_NO, PREFS_HOTEL_ROOM_SIGN_NO,
           PREFS_HOTEL_ROOM_SIGN_YES});
  // A cut cable can outlive any loss, and after the win it could never be spliced again: every restart splices them.
  for (int i = 1; i <= 6; ++i) Tools::SetPrefBool(std::string(PREFS_HOTEL_CABLE_CUT_NUMBER) + std::to_string(i), false);
  rules.RemoveIfHeld(HotelItems::DEAD_BODY);
  Clear({PREFS_HOTEL_LOST});
  Tools::SetPrefString(PREFS_HOTEL_LOST_KEY, "");
  rules.LoadCheckpoint(SCENE_HOTEL_ROOM);
}

}  // namespace missions::hotel
