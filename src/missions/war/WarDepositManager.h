// The station's deposit: a coil of wire, a rope and a screwdriver in an old toolbox, all for borrowing.
#pragma once

#include "missions/war/WarRoom.h"

namespace missions::war {

class WarDepositManager : public WarRoom {
 public:
  void OnFirstFrame() override;
  void RestoreSceneState() override;
  void DoCombination(const game::GridItem& item, const game::Interactable& hotspot) override;
  const engine::HandlerTable* Handlers() const override;

  void PickUpCoil();
  void PickUpRope();
  void PickUpScrewdriver();
  void ClickToolbox();
  void ToStation();
  void ReturnScrewdriver();
  void ReturnCoil();
  void ReturnRope();
};

}  // namespace missions::war
