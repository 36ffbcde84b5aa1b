// What two items of the briefcase make on the train: a changed seat on the ticket, sleeping pills in the vodka, and
// a bleached cloth.
#include "game/inventory/RecipeSteps.h"
#include "game/mission/Combinations.h"
#include "game/state/Tools.h"
#include "missions/train/TrainKeys.h"
#include "missions/train/TrainMission.h"
#include "missions/train/TrainScenes.h"

namespace missions::train {

using game::Combinations::Equals;

bool DoTrainItemsCombinations(std::string_view key, game::RecipeSteps& steps) {
  if (Equals(key, "Pen", "TrainTicket") || Equals(key, "Pen", "TrainTicketModified")) {
    if (steps.SceneName() == SCENE_TRAIN_CABIN) return steps.Say("change.seat.forbbiden"), true;
    steps.CloseInventory();
    steps.ClearCornerText();
    steps.ShowDialog("dialog.seats");
    return true;
  }
  for (const std::string_view vodka : {"Vodka", "VodkaTwo"}) {
    if (!Equals(key, vodka, "SleepingPills")) continue;
    if (steps.Holds("SleepyVodka")) return steps.Say("bottle.sleepy.error"), true;
    if (!steps.Trade({vodka}, {"SleepyVodka"})) return true;
    steps.Say("bottle.sleepy.warning");
    steps.Play(game::Sound::blister);
    return true;
  }
  if (Equals(key, "Bleach", "Cloth")) {
    steps.Play(game::Sound::clean);
    game::Tools::SetPrefBool(PREFS_TRAIN_BLEACH_USED, true);
    steps.Say("cloth.bleached");
    return true;
  }
  if (Equals(key, "DeadBody", "CabinBaggage")) return steps.Say("use.body.on.baggage"), true;
  return false;
}

}  // namespace missions::train
