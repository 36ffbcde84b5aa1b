// What two items of the briefcase make in the house: water and cement make wet cement for the pool's hole.
#include "game/inventory/RecipeSteps.h"
#include "game/mission/Combinations.h"
#include "game/state/Tools.h"
#include "missions/house/HouseKeys.h"
#include "missions/house/HouseMission.h"

namespace missions::house {

using game::Combinations::Equals;

bool DoHouseItemsCombinations(std::string_view key, game::RecipeSteps& steps) {
  if (Equals(key, "Cement", "EmptyBottle")) return steps.Say("bottle.empty"), true;
  if (Equals(key, "Crowbar", "DeadBody")) return steps.Say("already.dead"), true;
  if (Equals(key, "Cement", "WaterBottle")) {
    if (steps.Holds("WetCement")) return steps.Say("already.have.wet.cement"), true;
    if (game::Tools::GetPrefBool(PREFS_HOUSE_HOLE_POOL_FIXED)) return steps.Say("no.need.anymore"), true;
    if (steps.Trade({"WaterBottle"}, {"EmptyBottle", "WetCement"})) steps.Play(game::Sound::digging1);
    return true;
  }
  return false;
}

}  // namespace missions::house
