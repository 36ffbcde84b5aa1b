// One slot of the briefcase. Hovering names the item in the corner text; in USE mode a click chooses the item for
// a hotspot or combines the chosen one with it, and dragging it onto another item combines the two; in VIEW mode a
// click opens the item's description, or a document's own modal.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Object.h"

namespace game {

class GridManager;

class GridItem : public engine::Component {
 public:
  void OnCreate() override;
  void OnFirstFrame() override;
  uint32_t PointerKinds() const override;
  void OnPointer(const engine::PointerEvent& event) override;

  void SetName(const std::string& name) { itemName = name; }
  // Puts the item into this slot: its picture and its name.
  void Fill(const std::string& name);
  std::string GetItemHintName() const;
  void ShowItemModal();
  void ShowItemModal(const std::string& content);
  void ShowPager();
  void WatchAd();
  void CreateDraggingItem(engine::Vec2 at);

  void OnClick(engine::PointerButton button);
  void OnEnter();
  void OnExit();
  void OnDragBegin(engine::PointerButton button, engine::Vec2 at);
  void OnDrag(engine::Vec2 at);
  void OnDragEnd();
  // No longer the chosen item: back to its plain size in the slot.
  void Deselect();

  bool empty = true;
  bool selected = false;
  bool destroyed = false;
  std::string itemName;
  int index = 0;
  bool clickDisabled = false;
  bool notAnItem = false;
  engine::Handle<GridManager> gridManager;
  engine::Handle<engine::Object> container, imageItem, imageEmpty, text, draggingItem;

 private:
  void ClickUse();
  void ClickView();
  void Choose();
  void SetContainerScale(float scale);
  // The menu controller's hover sound, as every button of the game makes under the pointer.
  static void PlayHoverSound();
  GridManager* Grid();
};

}  // namespace game
