// The foundry, where the War mission is won: gas and a torch light the oven low, gunpowder makes it roar, the tank's
// caterpillar track mends the conveyor belt, and the belt carries the rocks and then the body into the heat.
#pragma once

#include <functional>
#include "engine/Handle.h"

#include "engine/Routine.h"
#include "missions/war/WarRoom.h"

namespace missions::war {

class WarFoundryManager : public WarRoom {
 public:
  static constexpr float STEP_SECONDS = 0.6f;
  static constexpr float SWITCH_GAP = 0.5f;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnEnd() override;
  void RestoreSceneState() override;
  void DoCombination(const game::GridItem& item, const game::Interactable& hotspot) override;
  const engine::HandlerTable* Handlers() const override;

  void ClickValve();
  void ClickSwitch();
  void ClickConveyor();
  void ClickNeedle();
  void ClickOven();
  void ClickContainer();
  void PickUpMetalBrush();
  void ReturnMetalBrush();
  void ToHelicopter();
  void ToTank();
  void DoSuccess();

 private:
  bool BodyOnBelt() const;
  void SayWait();
  void TurnValve(float degrees, const char* line);
  void UpdateNeedle(float speed);
  void StartBelt();
  void StartLiquid();
  void StartMove();
  void UseTorch();
  void UseGunpowder();
  void LayBody();
  engine::Routine RunBelt();
  engine::Routine MoveBeltObjects();
  engine::Routine Later(float seconds, std::function<void()> action);

  int beltPos_ = 1;
  bool movingObjects_ = false;
  double time_ = -1;
  engine::RoutineHandle belt_, move_, foundryTop_, foundryBottomLow_, foundryBottomHigh_, foundryLiquid_;
};

}  // namespace missions::war
