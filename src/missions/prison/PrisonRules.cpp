// How the prison ends: won once the body is gone; every loss replays at the entrance, and the restart sends the
// player back to where the slip happened. The prison keeps its loss under the key it shares with the train.
#include <string>
#include <string_view>

#include "game/Constants.h"
#include "game/mission/RuleSteps.h"
#include "game/state/Tools.h"
#include "missions/prison/PrisonItems.h"
#include "missions/prison/PrisonKeys.h"
#include "missions/prison/PrisonMission.h"
#include "missions/prison/PrisonScenes.h"

namespace missions::prison {

namespace {

namespace Tools = game::Tools;
using game::rules::Clear;
using game::rules::Get;
using game::rules::LoseTo;

// Not among the named keys: only this rule reads it.
constexpr std::string_view kPrisonWoodCrasherPlasticBagBodyPlaced = "prisonWoodCrasherPlasticBagBodyPlaced";
// Not among the named keys: only this rule reads it.
constexpr std::string_view kPrisonWoodCrasherPlasticBagEmptyPlaced = "prisonWoodCrasherPlasticBagEmptyPlaced";

}  // namespace

void ProcessPrisonFinish(game::MissionRules& rules) {
  if (Get(PREFS_PRISON_SUCCESS)) return rules.ProcessSucceed();
  LoseTo(rules, PREFS_PRISON_LOST, SCENE_PRISON_ENTRANCE);
}

void RestartPrisonMission(game::MissionRules& rules) {
  const std::string lost = Tools::GetPrefString(PREFS_PRISON_LOST_KEY);
  Tools::SetPrefString(PREFS_PRISON_LOST_KEY, "");
  Clear({PREFS_PRISON_LOST, PREFS_PRISON_WOOD_CRASHER_BLOOD, PREFS_PRISON_GUARD_KILLED,
         PREFS_PRISON_DEAD_BODY_PLASTIC_BAG_RIVER});
  if (lost == "mission.lost.2") Tools::SetPrefBool(PREFS_PRISON_SHOW_WARNING_CAMERAS, true);
  if (lost == "mission.lost.5") Tools::DeletePrefsKey(PREFS_PRISON_CONTROL_BUTTONS_ON);
  if (lost == "mission.lost.6" || lost == "mission.lost.7") {
    Clear({kPrisonWoodCrasherPlasticBagBodyPlaced, kPrisonWoodCrasherPlasticBagEmptyPlaced,
           PREFS_PRISON_PLASTIC_BAG_USED, PREFS_PRISON_WOOD_CRASHER_LEGS_ON});
    rules.Give(PrisonItems::DEAD_BODY);
  }
  if (lost == "mission.lost.9") rules.Give(PrisonItems::PLASTIC_BAG_WITH_MEAT);
  if (lost == "mission.lost.8") rules.Give(PrisonItems::KNIFE);
  static constexpr std::pair<std::string_view, std::string_view> kRooms[] = {
      {"mission.lost.1", "Fence"},      {"mission.lost.2", "ArtDeposit"}, {"mission.lost.4", "CellBlock"},
      {"mission.lost.3", "CabinWoods"}, {"mission.lost.6", "CabinWoods"}, {"mission.lost.7", "CabinWoods"},
      {"mission.lost.9", "CabinWoods"}, {"mission.lost.5", "Control"},
  };
  for (const auto& [key, room] : kRooms)
    if (lost == key) return rules.LoadCheckpoint(room);
  rules.LoadCheckpoint(SCENE_PRISON_ENTRANCE);
}

}  // namespace missions::prison
