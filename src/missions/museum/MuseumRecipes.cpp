// What two items of the briefcase make in the museum: formol for the empty drum, a syringe filled from it, the
// embalmed body in caveman's clothes, and the cartridges' modal for a syringe.
#include "game/inventory/RecipeSteps.h"
#include "game/mission/Combinations.h"
#include "game/state/Tools.h"
#include "missions/museum/MuseumKeys.h"
#include "missions/museum/MuseumMission.h"

namespace missions::museum {

namespace {

using game::Combinations::Equals;

// SyringeRed and the plain Syringe are left out because their recipes differ: red turns a drum of
// formol into DrumRed, where these five are refused.
constexpr std::string_view COLOURED_SYRINGES[] = {"SyringeBlue", "SyringeGreen", "SyringeYellow", "SyringeCyan",
                                                  "SyringeMagenta"};

bool ColouredSyringeWith(std::string_view key, std::string_view other) {
  for (const std::string_view syringe : COLOURED_SYRINGES)
    if (Equals(key, syringe, other)) return true;
  return false;
}

// The syringe's name out of "SyringeBlue_Cartridges" or "Cartridges_SyringeBlue".
std::string_view SyringeOf(std::string_view key) {
  // "Cartridges_SyringeBlue" splits at 10: the first part has no "Syringe", so the text from 11 on
  // is returned. With no '_' either branch yields the whole key, as npos + 1 wraps to 0. The
  // result is a view into key and must not outlive it.
  const size_t split = key.find('_');
  const std::string_view first = key.substr(0, split);
  return first.find("Syringe") != std::string_view::npos ? first : key.substr(split + 1);
}

}  // namespace

// True means the pair was recognised, even if the answer is only a spoken refusal; false is left
// for pairs that match no test here.
bool DoMuseumItemsCombinations(std::string_view key, game::RecipeSteps& steps) {
  if (Equals(key, "DeadBody", "CavemanClothes") || Equals(key, "DeadBody", "JanitorClothes"))
    return steps.Say("embalmment.body.needs.preparation"), true;
  if (Equals(key, "DeadBodyEmbalmed", "JanitorClothes")) return steps.Say("use.mameluke.on.body"), true;
  if (Equals(key, "Formol", "Syringe") || Equals(key, "Formol", "SyringeRed"))
    return steps.Say("use.syringe.formol"), true;
  if (Equals(key, "DeadBodyEmbalmed", "CavemanClothes")) {
    // A failed trade still counts as taken, but skips the sound, the line and the flag, so the
    // clothes are not marked as used.
    if (!steps.Trade({"DeadBodyEmbalmed", "CavemanClothes"}, {"DeadBodyDisguised"})) return true;
    steps.Play(game::Sound::textile3);
    steps.Say("dead.body.disguised");
    game::Tools::SetPrefBool(PREFS_MUSEUM_CAVEMAN_CLOTHES_USED, true);
    return true;
  }
  if (ColouredSyringeWith(key, "DrumFormol")) return steps.Say("not.right.color"), true;
  if (ColouredSyringeWith(key, "DrumEmpty")) return steps.Say("embalmment.drum.empty"), true;
  if (ColouredSyringeWith(key, "Cartridges") || Equals(key, "SyringeRed", "Cartridges") ||
      Equals(key, "Syringe", "Cartridges")) {
    // The inventory closes in both cases, before the check for a modal already on screen.
    // Otherwise the modal opens with the syringe's name, whichever way round the key was.
    steps.CloseInventory();
    if (steps.ModalShowing("ModalCartridge")) return steps.Say("use.syringe.on.already.open.cartridge"), true;
    steps.OpenModal("Prefabs/Museum/ModalCartridge", SyringeOf(key));
    return true;
  }
  if (ColouredSyringeWith(key, "DrumBlood")) return steps.Say("embalmment.drum.syringe.blood"), true;
  if (ColouredSyringeWith(key, "DrumRed")) return steps.Say("embalmment.drum.syringe.red"), true;
  if (Equals(key, "Formol", "DrumEmpty")) {
    // Only the drum is given up; Formol is not in the list, so this trade does not use it up.
    if (!steps.Trade({"DrumEmpty"}, {"DrumFormol"}, false)) return true;
    steps.Play(game::Sound::waterDrip);
    game::Tools::SetPrefBool(PREFS_MUSEUM_DRUM_EMPTY, false);
    return true;
  }
  if (Equals(key, "SyringeRed", "DrumFormol")) {
    // Two out, two in: it always fits.
    steps.Play(game::Sound::syringe);
    // Each Remove comes before its Add, so the briefcase does not need a spare place at any step.
    steps.Remove("SyringeRed");
    steps.Add("Syringe");
    steps.Remove("DrumFormol");
    steps.Add("DrumRed", false);
    steps.Say("use.red.syringe.on.formol");
    return true;
  }
  if (Equals(key, "Gum", "DeadBody")) return steps.Say("gum.on.dead.body.item"), true;
  return false;
}

}  // namespace missions::museum
