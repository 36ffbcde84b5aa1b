// How the train ends: won once the body is gone and the blood is cleaned; a loss replays in the restaurant car and
// the body, the rope and the woman's warning come back as the loss needs.
#include <string>
#include <string_view>

#include "game/Constants.h"
#include "game/mission/RuleSteps.h"
#include "game/state/Tools.h"
#include "missions/train/TrainItems.h"
#include "missions/train/TrainKeys.h"
#include "missions/train/TrainMission.h"
#include "missions/train/TrainScenes.h"

namespace missions::train {

namespace {

namespace Tools = game::Tools;
using game::rules::Clear;
using game::rules::Get;
using game::rules::LoseTo;

}  // namespace

void ProcessTrainFinish(game::MissionRules& rules) {
  const bool success = Get(PREFS_TRAIN_SUCCESS);
  if (success && Get(PREFS_TRAIN_BLOOD_CLEANED)) return rules.ProcessSucceed();
  if (success) Tools::SetPrefString(PREFS_TRAIN_LOST_KEY, "mission.lost.8");
  Tools::SetPrefBool(PREFS_TRAIN_SUCCESS, false);
  LoseTo(rules, PREFS_TRAIN_LOST, SCENE_TRAIN_RESTAURANT);
}

void RestartTrainMission(game::MissionRules& rules) {
  const std::string lost = Tools::GetPrefString(PREFS_TRAIN_LOST_KEY);
  if (Get(PREFS_TRAIN_CARGO_BODY_THROWN_RIVER) && !Get(PREFS_TRAIN_CARGO_BODY_THROWN_WINDOW))
    rules.Remove(TrainItems::ROPE);
  Clear({PREFS_TRAIN_CARGO_BODY_THROWN_RIVER, PREFS_TRAIN_CARGO_BODY_THROWN_WINDOW, PREFS_TRAIN_BODY_IN_TUBE,
         PREFS_TRAIN_BODY_IN_TUBE_ROPED});
  if (lost == "mission.lost.15" || lost == "mission.lost.16") Tools::SetPrefBool(PREFS_TRAIN_SHOW_WOMAN_WARNING, true);
  Tools::SetPrefString(PREFS_TRAIN_LOST_KEY, "");
  Clear({PREFS_TRAIN_LOST});
  const bool restaurant = lost == "mission.lost.14" || lost == "mission.lost.15" || lost == "mission.lost.16";
  rules.LoadCheckpoint(restaurant ? SCENE_TRAIN_RESTAURANT : SCENE_TRAIN_CABIN_AISLE);
}

}  // namespace missions::train
