// The helicopter's cabin behind the pipe lock: the body, the pliers, a jar and a box of bullets, and the kitchen
// stove whose flame turns the fuel-soaked rope in the jar into a torch.
#pragma once

#include "missions/war/WarRoom.h"

namespace missions::war {

class WarHelicopterInsideManager : public WarRoom {
 public:
  void OnFirstFrame() override;
  void RestoreSceneState() override;
  void DoCombination(const game::GridItem& item, const game::Interactable& hotspot) override;
  const engine::HandlerTable* Handlers() const override;

  void PickUpPliers();
  void PickUpJar();
  void PickUpDeadBody();
  void PickUpBullets();
  void ClickKitchen();
  void ReturnPliers();
  void ReturnJar();
  void ReturnDeadBody();
  void ToOutside();

 private:
  void StartStove();
  void StopStove();

  bool stoveOn_ = false;
  engine::RoutineHandle stoveEffect_;
};

}  // namespace missions::war
