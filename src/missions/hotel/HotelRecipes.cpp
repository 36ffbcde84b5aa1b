// What two items of the briefcase make in the hotel: nothing, but the bloody sheets get an answer.
#include "game/inventory/RecipeSteps.h"
#include "game/mission/Combinations.h"
#include "game/state/Tools.h"
#include "missions/hotel/HotelMission.h"

namespace missions::hotel {

using game::Combinations::Equals;

bool DoHotelItemsCombinations(std::string_view key, game::RecipeSteps& steps) {
  if (Equals(key, "BloodSheets", "Sheets")) return false;
  if (Equals(key, "BloodSheets", "DeadBody")) return steps.Say("use.blood.sheets.on.body"), true;
  return false;
}

}  // namespace missions::hotel
