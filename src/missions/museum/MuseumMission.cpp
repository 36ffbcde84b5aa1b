/*
 * Gathers the mission's rooms, tables, totals and callbacks into the single game::Mission record
 * through which the game reaches them.
 */
#include "missions/museum/MuseumMission.h"

#include "missions/museum/MuseumItems.h"
#include "missions/museum/MuseumKeys.h"
#include "missions/museum/MuseumScenes.h"

namespace missions::museum {

// The record is built at the first call and later calls return the same object, so callers may
// keep the reference. The designated initializers must follow the order in which game::Mission
// declares its fields.
const game::Mission& MuseumMission() {
  static const game::Mission mission{
      .name = CHAPTER_MUSEUM,
      .rooms = ROOMS,
      .startRoom = SCENE_MUSEUM_HALL,
      .pairs = MuseumPairs(),
      .hints = MuseumHints(),
      .stateKeys = STATE_KEYS,
      .items = MuseumItems::VOCABULARY,
      .totalPoints = TOTAL_PREFS_MUSEUM,
      .totalExtras = TOTAL_PREFS_MUSEUM_EXTRAS,
      .finish = ProcessMuseumFinish,
      .restart = RestartMuseumMission,
      .completeAchievement = "MUSEUM_COMPLETE",
      .recipes = DoMuseumItemsCombinations,
      .recipeOrder = MUSEUM_RECIPE_ORDER,
      .report = MuseumReport(),
      .mapItem = MuseumItems::MUSEUM_MAP,
      .openMap = OpenMuseumMap,
  };
  return mission;
}

}  // namespace missions::museum
