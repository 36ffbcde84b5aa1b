// The backyard at night: garden chairs on a patch of bare lawn, the pump whose switch drains the pool once the
// basement gives it power, and the kidney-shaped pool itself, the way down to its floor. It is also the room the
// police find the fixer in when the house is lost.
#pragma once

#include "game/room/BaseManager.h"

namespace missions::house {

class BackyardManager : public game::BaseManager {
 public:
  void OnFirstFrame() override;
  void RestoreSceneState() override;
  void DoCombination(const game::GridItem& item, const game::Interactable& hotspot) override;
  const engine::HandlerTable* Handlers() const override;

  void ClickChairs();
  void ClickPump();
  void ClickPool();
  void LoadPoolScene();
  void PickUpCement();
  void ReturnCement();
  void GoToGarage();
  void GoToKitchen();
  void CheckLost();
  void EndMoveChairs() { movingChairs_ = false; }
  void EndPumpSwitch() { pumpSwitchFading_ = false; }

 private:
  bool movingChairs_ = false;
  bool pumpSwitchFading_ = false;
  bool showedAd_ = false;
};

}  // namespace missions::house
