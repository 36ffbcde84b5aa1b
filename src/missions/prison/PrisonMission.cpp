/*
 * Gathers the rooms, tables, texts and functions of the Prison mission into one record, so the
 * game can run the mission without calling its parts by name.
 */
#include "missions/prison/PrisonMission.h"

#include "missions/prison/PrisonItems.h"
#include "missions/prison/PrisonKeys.h"
#include "missions/prison/PrisonScenes.h"

namespace missions::prison {

const game::Mission& PrisonMission() {
  // Built on the first call and kept until the program ends, so each caller gets the same object
  // and may hold on to the reference.
  static const game::Mission mission{
      .name = CHAPTER_PRISON,
      .rooms = ROOMS,
      .startRoom = SCENE_PRISON_ENTRANCE,
      .pairs = PrisonPairs(),
      .hints = PrisonHints(),
      .stateKeys = STATE_KEYS,
      .items = PrisonItems::VOCABULARY,
      .totalPoints = TOTAL_PREFS_PRISON,
      .totalExtras = TOTAL_PREFS_PRISON_EXTRAS,
      .finish = ProcessPrisonFinish,
      .restart = RestartPrisonMission,
      .completeAchievement = "PRISON_COMPLETE",
      .recipes = DoPrisonItemsCombinations,
      .recipeOrder = PRISON_RECIPE_ORDER,
      .report = PrisonReport(),
      .roomMusic = game::Sound::horror2,
      .roomMusicVolume = 0.4f,
      .refusingThing = PrisonItems::WOOD_CRASHER,
      .refusingLine = "does.not.work.wood.crasher",
      .mapItem = PrisonItems::DUCT_MAP,
      .openMap = OpenPrisonMap,
  };
  return mission;
}

}  // namespace missions::prison
