/*
 * Runs the cabinet's close-up, where a pipet used on a bottle takes up that bottle's drug. The
 * work room leaves the name of the used item in itemName before it loads this scene; the first
 * frame takes it out and makes it the grid's selection again. DoCombination then saves the
 * bottle's name as the pipet's content, which the work room reads when the pipet is tried on the
 * rat.
 */
#include "missions/lab/ShelfManager.h"

#include <array>
#include <utility>

#include "engine/Object.h"
#include "engine/World.h"
#include "game/hud/HudHooks.h"
#include "game/inventory/GridItem.h"
#include "game/inventory/GridManager.h"
#include "game/room/Interactable.h"
#include "missions/lab/LabItems.h"
#include "missions/lab/LabKeys.h"
#include "missions/lab/LabScenes.h"
#include "missions/lab/LabSteps.h"

namespace missions::lab {

namespace Sound = game::Sound;
namespace Tools = game::Tools;
using Items = LabItems;

namespace {

constexpr float kShowChosenAfter = 0.6f;
constexpr std::array<std::string_view, 4> kBottles = {Items::BOTTLE_1, Items::BOTTLE_2, Items::BOTTLE_3,
                                                      Items::BOTTLE_4};

}  // namespace

LOOSE_ENDS_HANDLERS(ShelfManager, game::BaseManager, Exit)

void ShelfManager::OnFirstFrame() {
  BaseManager::OnFirstFrame();
  if (!Is(PREFS_LAB_AQUARIUM_EMPTY)) Controller().PlaySound(Sound::loopAquarium, 0.3f, true);
  // Read once: a later visit, or a continued game, starts with nothing chosen.
  const std::string carried = std::exchange(itemName, {});
  // The name alone is not enough: the item must still be held, or nothing is selected.
  if (!carried.empty() && Holds(carried)) ChooseCarriedItem(carried);
}

// The pipet stays chosen across the cabinet's door: a chosen item of this scene only, not a slot of the briefcase.
void ShelfManager::ChooseCarriedItem(const std::string& item) {
  if (!gridManager) return;
  engine::Object& holder = GetObject().AddChild("ChosenItem");
  game::GridItem& chosen = holder.Add<game::GridItem>();
  chosen.itemName = item;
  chosen.empty = false;
  chosen.selected = true;
  gridManager->selectedItem = &chosen;
  Overlay().UpdateMouseText(game::LookUpText("use_in", {game::LookUpText(item)}));
  // The callback runs 0.6 seconds later, when the selection may have changed or the objects may be
  // gone. Handles let it notice both, and the name is captured by value.
  const engine::Handle<game::GridItem> handle(&chosen);
  const engine::Handle<game::GridManager> grid = gridManager;
  auto later = std::make_unique<engine::Sequence>();
  later->AppendInterval(kShowChosenAfter).AppendCallback([handle, grid, item] {
    if (handle && grid && grid->selectedItem == handle.Get()) Overlay().ShowSelectedItem(item);
  });
  PlayOwned(GetWorld(), *this, std::move(later));
}

void ShelfManager::OnEnd() {
  StopSound(Sound::loopAquarium);
}

void ShelfManager::DoCombination(const game::GridItem& item, const game::Interactable& hotspot) {
  const std::string used = item.itemName;
  const std::string_view bottle = hotspot.Name();
  // Other items and other hotspots end here without a line, unlike in the work room, which answers
  // them with a refusal.
  if (used != Items::PIPET && used != Items::PIPET_FULL) return;
  if (std::ranges::find(kBottles, bottle) == kBottles.end()) return;
  Controller().Shout("shelf.pipet.filled");
  // Only a plain pipet is exchanged for the full one. A pipet that is already full stays, and its
  // content is overwritten below: after bottle 1 and then bottle 3, it holds bottle 3.
  if (used == Items::PIPET) {
    Take(Items::PIPET);
    Overlay().AddItem(std::string(Items::PIPET_FULL), true, false);
  }
  Controller().PlaySound(Sound::hidraulicUp);
  Tools::SetPrefString(PREFS_LAB_PIPET_CONTENT, bottle);
  if (bottle == Items::BOTTLE_4) {
    Tools::AddProgressPref(PREFS_LAB_RAT_TESTED_BOTTLE_4, 2);
    Tools::AddProgressPref(PREFS_LAB_PIPET_CONTENT, 2);
  }
}

void ShelfManager::Exit() {
  ShowInterstitialAndLoadScene(SCENE_LAB_WORKROOM, Sound::doorCabinetClose);
}

}  // namespace missions::lab
