// What two items of the briefcase make in the scrapyard: a grappling hook, and a burst airbag.
#include "game/inventory/RecipeSteps.h"
#include "game/mission/Combinations.h"
#include "game/state/Tools.h"
#include "missions/disassembly/DisassemblyMission.h"

namespace missions::disassembly {

using game::Combinations::Equals;

bool DoDisassemblyItemsCombinations(std::string_view key, game::RecipeSteps& steps) {
  if (Equals(key, "Hook", "Cable")) {
    if (steps.Trade({"Hook", "Cable"}, {"NinjaHook"})) steps.Play(game::Sound::textile2);
    return true;
  }
  if (Equals(key, "FireExtinguisher", "Airbag")) return steps.Say("user.fire.extinguisher.airbag"), true;
  if (Equals(key, "Screwdriver", "AirbagInflated")) {
    if (steps.Trade({"AirbagInflated"}, {"Airbag"})) steps.Play(game::Sound::ballonBurst);
    return true;
  }
  return false;
}

}  // namespace missions::disassembly
