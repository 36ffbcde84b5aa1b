#include "missions/snow/SnowMission.h"

#include "missions/snow/SnowItems.h"
#include "missions/snow/SnowKeys.h"
#include "missions/snow/SnowScenes.h"

namespace missions::snow {

const game::Mission& SnowMission() {
  static const game::Mission mission{
      .name = CHAPTER_SNOW,
      .rooms = ROOMS,
      .startRoom = SCENE_SNOW_CABIN_EXTERIOR,
      .pairs = SnowPairs(),
      .hints = SnowHints(),
      .stateKeys = STATE_KEYS,
      .items = SnowItems::VOCABULARY,
      .totalPoints = TOTAL_PREFS_SNOW,
      .totalExtras = TOTAL_PREFS_SNOW_EXTRAS,
      .finish = ProcessSnowFinish,
      .restart = RestartSnowMission,
      .completeAchievement = "SNOW_COMPLETE",
      .recipes = DoSnowItemsCombinations,
      .recipeOrder = SNOW_RECIPE_ORDER,
      .report = SnowReport(),
      .mapItem = SnowItems::MAP,
      .openMap = OpenSnowMap,
  };
  return mission;
}

}  // namespace missions::snow
