// What two items of the briefcase make in the snow: the body, anchored, for the lake.
#include "game/inventory/RecipeSteps.h"
#include "game/mission/Combinations.h"
#include "game/state/Tools.h"
#include "missions/snow/SnowKeys.h"
#include "missions/snow/SnowMission.h"

namespace missions::snow {

using game::Combinations::Equals;

bool DoSnowItemsCombinations(std::string_view key, game::RecipeSteps& steps) {
  if (Equals(key, "DeadBody", "Anchor")) {
    // A trade that fails still returns true: the combination counts as taken, but no sound plays
    // and neither flag is set.
    if (!steps.Trade({"Anchor", "DeadBody"}, {"AnchoredDeadBody"})) return true;
    steps.Play(game::Sound::textile2);
    game::Tools::SetPrefBool(PREFS_SNOW_DEAD_BODY_ANCHORED, true);
    game::Tools::SetPrefBool(PREFS_SNOW_ANCHOR_USED, true);
    return true;
  }
  // The comma runs Say first and then yields true, so these combinations count as taken without a
  // trade or a flag being set here.
  if (Equals(key, "Sniper", "Shells")) return steps.Say("use.sniper.shells"), true;
  if (Equals(key, "Lighter", "GasCan")) return steps.Say("use.lighter.with.gascan"), true;
  if (Equals(key, "Machete", "DeadBody") || Equals(key, "Sniper", "DeadBody")) return steps.Say("already.dead"), true;
  return false;
}

}  // namespace missions::snow
