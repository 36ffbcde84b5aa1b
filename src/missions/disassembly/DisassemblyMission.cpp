/*
 * Builds one constant record from the Disassembly mission's rooms, pairs, hints, items, report
 * rules and its finish, restart and recipe functions. The first call fills the record, and later
 * calls return a reference to the same object.
 */
#include "missions/disassembly/DisassemblyMission.h"

#include "missions/disassembly/DisassemblyItems.h"
#include "missions/disassembly/DisassemblyKeys.h"
#include "missions/disassembly/DisassemblyScenes.h"

namespace missions::disassembly {

const game::Mission& DisassemblyMission() {
  static constexpr std::string_view kAlsoUnlocks[] = {"Snow"};
  // startRoom names the alley, which is second in ROOMS, so the starting room does not follow from
  // that list's order.
  static const game::Mission mission{
      .name = CHAPTER_DISASSEMBLY,
      .rooms = ROOMS,
      .startRoom = SCENE_DISASSEMBLY_ALLEY,
      .pairs = DisassemblyPairs(),
      .hints = DisassemblyHints(),
      .stateKeys = STATE_KEYS,
      .items = DisassemblyItems::VOCABULARY,
      .totalPoints = TOTAL_PREFS_DISASSEMBLY,
      .totalExtras = TOTAL_PREFS_DISASSEMBLY_EXTRAS,
      .finish = ProcessDisassemblyFinish,
      .restart = RestartDisassemblyMission,
      .alsoUnlocks = kAlsoUnlocks,
      .latestUnlocked = "Snow",
      .completeAchievement = "DISASSEMBLY_COMPLETE",
      .recipes = DoDisassemblyItemsCombinations,
      .recipeOrder = DISASSEMBLY_RECIPE_ORDER,
      .report = DisassemblyReport(),
  };
  return mission;
}

}  // namespace missions::disassembly
