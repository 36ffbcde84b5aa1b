/*
 * Gathers the Hangar mission's tables, totals and rule functions into one constant record, built
 * on the first call and shared by later ones.
 */
#include "missions/hangar/HangarMission.h"

#include "missions/hangar/HangarItems.h"
#include "missions/hangar/HangarKeys.h"
#include "missions/hangar/HangarScenes.h"

namespace missions::hangar {

const game::Mission& HangarMission() {
  // Unlike the Disassembly record, this one names no further missions to unlock; members left out
  // keep their defaults.
  static const game::Mission mission{
      .name = CHAPTER_HANGAR,
      .rooms = ROOMS,
      .startRoom = SCENE_HANGAR_CLEARING,
      .pairs = HangarPairs(),
      .hints = HangarHints(),
      .stateKeys = STATE_KEYS,
      .items = HangarItems::VOCABULARY,
      .totalPoints = TOTAL_PREFS_HANGAR,
      .totalExtras = TOTAL_PREFS_HANGAR_EXTRAS,
      .finish = ProcessHangarFinish,
      .restart = RestartHangarMission,
      .completeAchievement = "HANGAR_COMPLETE",
      .recipes = DoHangarItemsCombinations,
      .recipeOrder = HANGAR_RECIPE_ORDER,
      .report = HangarReport(),
  };
  return mission;
}

}  // namespace missions::hangar
