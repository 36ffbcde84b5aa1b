// What two items of the briefcase make in the prison: a wax copy of the sewer key in a sardine can, a plastic key
// from it and melted lead, and a rat trap.
#include "game/inventory/RecipeSteps.h"
#include "game/mission/Combinations.h"
#include "game/state/Tools.h"
#include "missions/prison/PrisonKeys.h"
#include "missions/prison/PrisonMission.h"

namespace missions::prison {

using game::Combinations::Equals;

bool DoPrisonItemsCombinations(std::string_view key, game::RecipeSteps& steps) {
  if (Equals(key, "CanFull", "SewerKey")) {
    if (game::Tools::GetPrefBool(PREFS_PRISON_KEY_COPIED)) return steps.Say("key.already.copied"), true;
    if (!steps.Trade({"CanFull"}, {"CanKey"})) return true;
    steps.Play(game::Sound::textile3);
    steps.Say("sewer.key.copied");
    game::Tools::SetPrefBool(PREFS_PRISON_KEY_COPIED, true);
    return true;
  }
  if (Equals(key, "MetalBox", "Stick")) {
    if (!steps.Trade({"MetalBox", "Stick"}, {"Trap"})) return true;
    steps.Play(game::Sound::boxCheck3);
    game::Tools::SetPrefBool(PREFS_PRISON_METAL_BOX_USED, true);
    game::Tools::SetPrefBool(PREFS_PRISON_STICK_USED, true);
    return true;
  }
  if (Equals(key, "PlasticBag", "DeadBody")) return steps.Say("plastic.bag.on.dead.body"), true;
  if (Equals(key, "MeltedPlumb", "CanKey")) {
    if (!steps.Trade({"CanKey", "MeltedPlumb"}, {"PlasticKey"})) return true;
    steps.Play(game::Sound::keys);
    game::Tools::SetPrefBool(PREFS_PRISON_SARDINES_USED, true);
    steps.Say("plastic.key.created");
    return true;
  }
  if (Equals(key, "Plumb", "CanKey")) return steps.Say("plumb.not.melted"), true;
  if (Equals(key, "RottenApple", "MetalBox")) return steps.Say("combine.rotten.apple.metal.box"), true;
  if (Equals(key, "RottenApple", "Trap")) return steps.Say("combine.rotten.apple.trap"), true;
  if (Equals(key, "Rat", "Knife")) return steps.Say("use.knife.on.rat"), true;
  return false;
}

}  // namespace missions::prison
