/*
 * Keeps the slots filled, ordered and placed, and passes pairs of items to the missions' recipes.
 * Items go into the first empty slot by index, and a removed item's slot is destroyed and replaced
 * by an empty one at the end, so later items follow those already held. Slots marked destroyed may
 * still be children of the grid, so lookups go through Slots, which leaves them out. AddItem and
 * RemoveItem also keep ItemsManager's saved items in step.
 */
#include "game/inventory/GridManager.h"

#include <algorithm>
#include <charconv>

#include <spdlog/spdlog.h>

#include "engine/World.h"
#include "game/Game.h"
#include "game/hud/HUD.h"
#include "game/inventory/BriefcaseRecipeSteps.h"
#include "game/inventory/GridItem.h"
#include "game/inventory/ItemPicture.h"
#include "game/inventory/ItemsManager.h"
#include "game/mission/CombinationKey.h"
#include "game/mission/Combinations.h"
#include "game/mission/Items.h"
#include "game/state/Tools.h"
#include "game/text/Texts.h"

namespace game {

namespace {

std::vector<GridItem*> SlotsUnder(const engine::Object& grid, bool withDestroyed) {
  std::vector<GridItem*> slots;
  for (const auto& child : grid.Children())
    if (GridItem* slot = child->Get<GridItem>();
        slot && child->HasTag(GridManager::TAG) && (withDestroyed || (!slot->destroyed && !child->Destroying())))
      slots.push_back(slot);
  // The sort is stable, so slots with equal indexes keep their order among the grid's children.
  std::ranges::stable_sort(slots, {}, &GridItem::index);
  return slots;
}

}  // namespace

void GridManager::OnCreate() {
  // The template's slots carry their index; one without it takes its place in the file.
  int rank = 0;
  for (const auto& child : GetObject().Children()) {
    GridItem* slot = child->Get<GridItem>();
    if (!slot) continue;
    const std::string_view field = child->attributes.Field("index");
    slot->index = rank++;
    // When the field holds no number, from_chars leaves the index at the rank just given.
    if (!field.empty()) std::from_chars(field.data(), field.data() + field.size(), slot->index);
  }
  const std::vector<GridItem*> slots = Slots();
  // Remembered once, so that Layout keeps its starting point after the first slot is removed.
  if (!slots.empty()) firstSlot_ = slots.front()->GetObject().position;
}

std::vector<GridItem*> GridManager::Slots() const {
  return SlotsUnder(GetObject(), false);
}

// Rank 7 gives column 2 and row 1, which is 380 to the right of the first slot and 190 below it.
void GridManager::Layout() {
  const std::vector<GridItem*> slots = Slots();
  for (size_t rank = 0; rank < slots.size(); ++rank) {
    const float column = static_cast<float>(rank % GRID_ROW);
    const float row = static_cast<float>(rank / GRID_ROW);
    slots[rank]->GetObject().position = firstSlot_ + engine::Vec2{column * SLOT_STEP, -row * SLOT_STEP};
  }
}

engine::Object* GridManager::GetEmptyGridItem() {
  // If the first look finds every slot taken, a row of five is added and the second look finds one
  // of them. Null is left for when no slot could be made.
  for (int attempt = 0; attempt < 2; ++attempt) {
    for (GridItem* slot : Slots())
      if (slot->empty) return &slot->GetObject();
    for (int i = 0; i < GRID_ROW; ++i) CreateItem();
  }
  return nullptr;
}

void GridManager::CreateItem() {
  // Slots being removed count here, so the new index is higher than theirs too: with 0 to 14
  // present and 14 on its way out, the new slot gets 15.
  const std::vector<GridItem*> existing = SlotsUnder(GetObject(), true);
  engine::Object* made = GetWorld().Instantiate(SLOT_TEMPLATE, &GetObject());
  GridItem* slot = made ? made->Get<GridItem>() : nullptr;
  if (!slot) {
    spdlog::error("the template {} makes no slot", SLOT_TEMPLATE);
    return;
  }
  slot->empty = true;
  slot->itemName.clear();
  slot->clickDisabled = true;
  slot->gridManager = this;
  slot->index = existing.empty() ? 0 : existing.back()->index + 1;
  Layout();
}

engine::Object* GridManager::GetGridItem(std::string_view name) const {
  for (GridItem* slot : Slots())
    if (!slot->empty && slot->itemName == name) return &slot->GetObject();
  return nullptr;
}

void GridManager::AddItem(const std::string& name) {
  engine::Object* free = GetEmptyGridItem();
  if (GridItem* slot = free ? free->Get<GridItem>() : nullptr) slot->Fill(name);
  // Saved whether or not a slot was found to show the item.
  ItemsManager::SaveItem(name);
}

void GridManager::RemoveItem(const std::string& name) {
  engine::Object* found = GetGridItem(name);
  if (!found) return;
  // Marked before CreateItem, whose Layout then passes over this slot and closes the gap.
  found->Get<GridItem>()->destroyed = true;
  found->Destroy();
  CreateItem();
  ItemsManager::DeleteItem(name);
}

// Unlike AddItem, this does not save the item.
void GridManager::AddPagerItem() {
  engine::Object* free = GetEmptyGridItem();
  if (GridItem* slot = free ? free->Get<GridItem>() : nullptr) slot->Fill(std::string(Items::PAGER));
}

std::string GridManager::GetCombination(const GridItem& item1, const GridItem& item2) {
  return CombinationKey(item1.itemName, item2.itemName).Text();
}

bool GridManager::DoCombination(GridItem& item1, GridItem& item2) {
  return DoCombination(GetCombination(item1, item2));
}

bool GridManager::DoCombination(std::string_view combination) {
  BriefcaseRecipeSteps steps;
  return OfferToRecipes(combination, steps);
}

bool GridManager::OfferToRecipes(std::string_view combination, RecipeSteps& steps) {
  std::vector<const Mission*> missions;
  for (const Mission* mission : Game::Current().Missions())
    if (mission->recipes) missions.push_back(mission);
  // Missions with equal recipeOrder keep the game's order. The first recipe to return true ends
  // the search, so this order decides between missions that would take the same pair.
  std::ranges::stable_sort(missions, {}, &Mission::recipeOrder);
  for (const Mission* mission : missions)
    if (mission->recipes(combination, steps)) return true;
  return false;
}

void GridManager::CombineItems(GridItem* item1, GridItem* item2) {
  if (!item1 || !item2) return;
  const std::string key = GetCombination(*item1, *item2);
  const Mission* mission = Combinations::ListFor(Game::Current(), Tools::GetCurrentMission());
  HUD* hud = HUD::Instance();
  // The pair must be in the current mission's list before any recipe is asked; otherwise the HUD
  // shows the failure message. The selection is dropped either way.
  if (mission && Combinations::Exists(*mission, key))
    DoCombination(*item1, *item2);
  else if (hud)
    hud->DisplayDelayedMessage(Tools::GetString("combine_fails"));
  selectedItem = nullptr;
  if (hud) {
    hud->UpdateMouseText("");
    hud->HideSelectedItem();
  }
}

void GridManager::ClearAllSelected() {
  for (GridItem* slot : Slots()) slot->Deselect();
}

// Reads the slots' own flags, which Choose sets and dragging does not, so during a drag the result
// can differ from selectedItem.
GridItem* GridManager::GetSelectedItem() const {
  for (GridItem* slot : Slots())
    if (slot->selected) return slot;
  return nullptr;
}

void GridManager::LogItems() const {
  for (GridItem* slot : Slots()) {
    spdlog::info("Item : {}", slot->GetObject().Name());
    spdlog::info("Item name: {}", slot->itemName);
  }
}

}  // namespace game
