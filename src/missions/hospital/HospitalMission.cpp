/*
 * Gathers the Hospital mission's rooms, tables, totals and rule functions into the one record that
 * the game reads.
 */
#include "missions/hospital/HospitalMission.h"

#include "missions/hospital/HospitalItems.h"
#include "missions/hospital/HospitalKeys.h"
#include "missions/hospital/HospitalScenes.h"

namespace missions::hospital {

const game::Mission& HospitalMission() {
  // Built on the first call and shared by every later one. The pair, hint and report tables are
  // fetched once, at that moment.
  static const game::Mission mission{
      .name = CHAPTER_HOSPITAL,
      .rooms = ROOMS,
      .startRoom = SCENE_HOSPITAL_RECEPTION,
      .pairs = HospitalPairs(),
      .hints = HospitalHints(),
      .stateKeys = STATE_KEYS,
      .items = HospitalItems::VOCABULARY,
      .totalPoints = TOTAL_PREFS_HOSPITAL,
      .totalExtras = TOTAL_PREFS_HOSPITAL_EXTRAS,
      .finish = ProcessHospitalFinish,
      .restart = RestartHospitalMission,
      .completeAchievement = "HOSPITAL_COMPLETE",
      .recipes = DoHospitalItemsCombinations,
      .recipeOrder = HOSPITAL_RECIPE_ORDER,
      .report = HospitalReport(),
  };
  return mission;
}

}  // namespace missions::hospital
