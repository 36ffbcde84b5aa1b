#include "missions/lab/LabMission.h"

#include "missions/lab/LabItems.h"
#include "missions/lab/LabKeys.h"
#include "missions/lab/LabScenes.h"

namespace missions::lab {

const game::Mission& LabMission() {
  static constexpr std::string_view kAlsoUnlocks[] = {"Hotel", "War"};
  static const game::Mission mission{
      .name = CHAPTER_LAB,
      .rooms = ROOMS,
      .startRoom = SCENE_LAB_WORKROOM,
      .pairs = LabPairs(),
      .hints = LabHints(),
      .stateKeys = STATE_KEYS,
      .items = LabItems::VOCABULARY,
      .totalPoints = TOTAL_PREFS_LAB,
      .totalExtras = TOTAL_PREFS_LAB_EXTRAS,
      .finish = ProcessLabFinish,
      .restart = RestartLabMission,
      .alsoUnlocks = kAlsoUnlocks,
      .latestUnlocked = "Hotel",
      .completeAchievement = "LAB_COMPLETE",
      .recipes = DoLabItemsCombinations,
      .recipeOrder = LAB_RECIPE_ORDER,
      .report = LabReport(),
  };
  return mission;
}

}  // namespace missions::lab
