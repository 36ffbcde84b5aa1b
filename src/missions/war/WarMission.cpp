#include "missions/war/WarMission.h"

#include "missions/war/WarItems.h"
#include "missions/war/WarKeys.h"
#include "missions/war/WarScenes.h"

namespace missions::war {

const game::Mission& WarMission() {
  static constexpr std::string_view kAlsoUnlocks[] = {"House"};
  static const game::Mission mission{
      .name = CHAPTER_WAR,
      .rooms = ROOMS,
      .startRoom = SCENE_WAR_STATION,
      .pairs = WarPairs(),
      .hints = WarHints(),
      .stateKeys = STATE_KEYS,
      .items = WarItems::VOCABULARY,
      .totalPoints = TOTAL_PREFS_WAR,
      .totalExtras = TOTAL_PREFS_WAR_EXTRAS,
      .finish = ProcessWarFinish,
      .restart = RestartWarMission,
      .alsoUnlocks = kAlsoUnlocks,
      .latestUnlocked = "House",
      .recipes = DoWarItemsCombinations,
      .recipeOrder = WAR_RECIPE_ORDER,
      .report = WarReport(),
  };
  return mission;
}

}  // namespace missions::war
