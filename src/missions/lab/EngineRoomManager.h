// The lab's engine room, behind the security door: the drain valve of the lampreys' tank, the hatch through which the
// body goes in, the feeder that takes a drug from the pipet, the bull's-eye window and the blinking panel lights.
#pragma once

#include <string>

#include "engine/Handle.h"
#include "engine/Tween.h"
#include "game/room/BaseManager.h"

namespace missions::lab {

class EngineRoomManager : public game::BaseManager {
 public:
  void OnFirstFrame() override;
  void RestoreSceneState() override;
  void DoCombination(const game::GridItem& item, const game::Interactable& hotspot) override;
  const engine::HandlerTable* Handlers() const override;

  void ClickValve();
  void ClickAquariumDoor();
  void ClickBody1();
  void ClickBody2();
  void ClickFeeder();
  void ClickBullsEye();
  void ClickDoor();

  engine::Handle<engine::Tween> sequenceRedLight;
  bool rotating = false;
  bool aquairumDoorFading = false;

 private:
  void RotateValve(float angle, std::string line);
  void Drain();
  void Refill();
  void OpenOrCloseHatch();
  void BodyFallsIn(const char* sprite, std::string_view flag);
  void Feed();
  void StartLights();
  void StartRedLight();
};

}  // namespace missions::lab
