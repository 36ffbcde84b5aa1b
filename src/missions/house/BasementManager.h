// The house's basement, down the stairs from the living room: somebody's makeshift lab among the trash bags, a pick
// against the wall, and the electric box with an empty terminal waiting for the pool pump's cable.
#pragma once

#include "game/room/BaseManager.h"

namespace missions::house {

class BasementManager : public game::BaseManager {
 public:
  void OnFirstFrame() override;
  void RestoreSceneState() override;
  void OnEnd() override;
  void DoCombination(const game::GridItem& item, const game::Interactable& hotspot) override;
  const engine::HandlerTable* Handlers() const override;

  void ClickElectricBox();
  void PickUpPick();
  void ReturnPick();
  void Exit();
  void ClickTrashbags();
  void ClickFurniture();
  void ClickBucket();
  void ClickReactor();
  void ClickMakeshiftLab();

 private:
  void Music();

  // Always set on arrival: the stairs never show an advert on the way up.
  bool showAd_ = false;
};

}  // namespace missions::house
