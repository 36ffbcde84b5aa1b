// What two items of the briefcase make in the hospital: a chocolate with a card, and a bandaged body.
#include "game/inventory/RecipeSteps.h"
#include "game/mission/Combinations.h"
#include "game/state/Tools.h"
#include "missions/hospital/HospitalKeys.h"
#include "missions/hospital/HospitalMission.h"

namespace missions::hospital {

using game::Combinations::Equals;

bool DoHospitalItemsCombinations(std::string_view key, game::RecipeSteps& steps) {
  if (Equals(key, "Cards", "Chocolate")) {
    if (!steps.Trade({"Chocolate"}, {"ChocolateCard"})) return true;
    steps.Play(game::Sound::paperFlip);
    game::Tools::SetPrefBool(PREFS_HOSPITAL_CARDS_USED, true);
    return true;
  }
  if (Equals(key, "DeskOpener", "DeadBody")) return steps.Say("already.dead"), true;
  if (Equals(key, "Bandage", "DeadBody")) {
    steps.Remove("Bandage");
    game::Tools::SetPrefBool(PREFS_HOSPITAL_BANDAGE_USED, true);
    steps.Play(game::Sound::textile3);
    game::Tools::AddProgressPref(PREFS_HOSPITAL_BANDAGE_USED, 2);
    steps.Say("body.bandaged");
    return true;
  }
  return false;
}

}  // namespace missions::hospital
