// What two items of the briefcase make in the lab: whatever the pipette holds goes into the guard's coffee.
#include "game/inventory/RecipeSteps.h"
#include "game/mission/Combinations.h"
#include "game/state/Tools.h"
#include "missions/lab/LabKeys.h"
#include "missions/lab/LabMission.h"

namespace missions::lab {

using game::Combinations::Equals;

// True means the pair was dealt with, even when the answer is only a refusal; false leaves it to
// others.
bool DoLabItemsCombinations(std::string_view key, game::RecipeSteps& steps) {
  if (Equals(key, "Coffee", "PipetFull")) {
    // A failed trade ends here, before the coffee's content is written. After a good one, a pipet
    // holding "Bottle4" leaves "Bottle4" as the coffee's content.
    if (!steps.Trade({"PipetFull", "Coffee"}, {"Pipet", "CoffeeAdulterated"})) return true;
    game::Tools::SetPrefString(PREFS_LAB_COFFEE_CONTENT, game::Tools::GetPrefString(PREFS_LAB_PIPET_CONTENT));
    steps.Play(game::Sound::hidraulicUp);
    return true;
  }
  if (Equals(key, "Coffee", "Pipet") || Equals(key, "CoffeeAdulterated", "Pipet"))
    return steps.Say("work.room.empty.pipet"), true;
  if (Equals(key, "CoffeeAdulterated", "PipetFull")) return steps.Say("coffee.already.adultered"), true;
  return false;
}

// The two arrays run in parallel: "Bottle3" matches at index 2 and returns labRatTestedBottle3.
// Content that names no bottle counts as untested.
bool CheckPipetTested() {
  const std::string content = game::Tools::GetPrefString(PREFS_LAB_PIPET_CONTENT);
  constexpr std::string_view bottles[] = {"Bottle1", "Bottle2", "Bottle3", "Bottle4"};
  constexpr std::string_view tested[] = {PREFS_LAB_RAT_TESTED_BOTTLE_1, PREFS_LAB_RAT_TESTED_BOTTLE_2,
                                         PREFS_LAB_RAT_TESTED_BOTTLE_3, PREFS_LAB_RAT_TESTED_BOTTLE_4};
  for (size_t i = 0; i < 4; ++i)
    if (content == bottles[i]) return game::Tools::GetPrefBool(tested[i]);
  return false;
}

}  // namespace missions::lab
