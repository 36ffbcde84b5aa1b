// The slots of the briefcase, under the overlay: which slot shows which item, the item chosen for use or being
// dragged, and what two items make together. The slots are kept in the order of their index, so the briefcase
// shows the items in the order they were picked up.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Geometry.h"
#include "engine/Handle.h"

namespace game {

class GridItem;
class RecipeSteps;

class GridManager : public engine::Component {
 public:
  static constexpr int GRID_ITEMS = 16;
  static constexpr int GRID_ROW = 5;
  static constexpr std::string_view TAG = "GridItem";
  static constexpr std::string_view SLOT_TEMPLATE = "Prefabs/GridItem";
  // Room between slot centres, as the template lays out its first rows.
  static constexpr float SLOT_STEP = 190;

  void OnCreate() override;

  // The slots in index order, those being removed left out.
  std::vector<GridItem*> Slots() const;
  engine::Object* GetEmptyGridItem();
  void CreateItem();
  engine::Object* GetGridItem(std::string_view name) const;
  void AddItem(const std::string& name);
  void RemoveItem(const std::string& name);
  void AddPagerItem();
  static std::string GetCombination(const GridItem& item1, const GridItem& item2);
  // Offers the pair to every mission's recipes in their order; false when none takes it.
  bool DoCombination(GridItem& item1, GridItem& item2);
  bool DoCombination(std::string_view combination);
  // The same with the recipes' steps given, as the recipe tests give them.
  static bool OfferToRecipes(std::string_view combination, RecipeSteps& steps);
  void CombineItems(GridItem* item1, GridItem* item2);
  void ClearAllSelected();
  GridItem* GetSelectedItem() const;
  void LogItems() const;

  engine::Handle<GridItem> selectedItem;
  engine::Handle<GridItem> overItem;
  bool draggingItem = false;

 private:
  // Places the slots in rows of five from the first slot, in index order, so that a removed item leaves no gap.
  void Layout();
  engine::Vec2 firstSlot_;
};

}  // namespace game
