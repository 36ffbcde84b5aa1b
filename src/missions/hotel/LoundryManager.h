// The hotel's laundry room behind the hall: the mouths of the laundry duct and the trash duct down to the garage, a
// vault, a sink tap whose handle fits the terrace valve, and a box of spare fuses. Whatever goes down a duct while
// the washers below are running lands in front of the workers.
#pragma once

#include "game/room/BaseManager.h"

namespace missions::hotel {

class LoundryManager : public game::BaseManager {
 public:
  void RestoreSceneState() override;
  void OnEnd() override;
  void DoCombination(const game::GridItem& item, const game::Interactable& hotspot) override;
  const engine::HandlerTable* Handlers() const override;

  void ClickTrashDuct();
  void ClickLaundryDuct();
  void ClickVault();
  void ClickTap();
  void PickUpFuses();
  void ClickDoor();
  void ReturnHandle();
  void EndOpenTrashDuct() { openingTrashDuct_ = false; }
  void EndOpenLaundryDuct() { openingLaundryDuct_ = false; }
  void EndOpenVault() { openingVault_ = false; }
  void EndMoveTap() { movingTap_ = false; }

 private:
  void ToggleDuct(std::string_view sprite, std::string_view key, bool& busy, void (LoundryManager::*done)());
  void BodyDown(std::string_view placeKey, bool intoTrash);
  void SheetsDown(std::string_view placeKey, bool intoTrash);
  bool HandleAway() const;

  bool openingTrashDuct_ = false;
  bool openingLaundryDuct_ = false;
  bool openingVault_ = false;
  bool movingTap_ = false;
};

}  // namespace missions::hotel
