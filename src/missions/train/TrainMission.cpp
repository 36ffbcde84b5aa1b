/*
 * Gathers the Train mission's tables, totals and rule functions into one record, through which the
 * game reaches them. Changing a table or rule needs no edit here as long as its name stays.
 */
#include "missions/train/TrainMission.h"

#include "missions/train/TrainItems.h"
#include "missions/train/TrainKeys.h"
#include "missions/train/TrainScenes.h"

namespace missions::train {

const game::Mission& TrainMission() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference.
  static const game::Mission mission{
      .name = CHAPTER_TRAIN,
      .rooms = ROOMS,
      .startRoom = SCENE_TRAIN_RESTAURANT,
      .pairs = TrainPairs(),
      .hints = TrainHints(),
      .stateKeys = STATE_KEYS,
      .items = TrainItems::VOCABULARY,
      .totalPoints = TOTAL_PREFS_TRAIN,
      .totalExtras = TOTAL_PREFS_TRAIN_EXTRAS,
      .finish = ProcessTrainFinish,
      .restart = RestartTrainMission,
      .completeAchievement = "TRAIN_COMPLETE",
      .recipes = DoTrainItemsCombinations,
      .recipeOrder = TRAIN_RECIPE_ORDER,
      .report = TrainReport(),
  };
  return mission;
}

}  // namespace missions::train
