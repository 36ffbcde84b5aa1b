// The street below the room's window and the terrace: outside stairs, a parked truck and a dumpster. Whatever
// lands on them is seen by the whole street, so every throw stores a loss and only waits for the fixer to leave.
#pragma once

#include <string>

#include "engine/Routine.h"
#include "game/room/BaseManager.h"

namespace missions::hotel {

class PassageManager : public game::BaseManager {
 public:
  void RestoreSceneState() override;
  void OnEnd() override;
  void DoCombination(const game::GridItem& item, const game::Interactable& hotspot) override;
  const engine::HandlerTable* Handlers() const override;

  void ClickTruck();
  void ClickDumpster();
  void ClickStairs();
  void Exit();
  void ThrowBodyStairs();
  void ThrowBodyDumspter();
  void ThrowBodyTruck();
  // The look of a street thing drawn in the scene, its line given by the binding.
  void Look(std::string_view line);

 private:
  void Throw(std::string_view placeKey, std::string_view sprite, int loss, bool onTheTruck);
  void StartAlarm();
  engine::Routine DoThrownAnimation();

  std::string returnStage_;
  bool continueAlarm_ = false;
  bool throwing_ = false;
};

}  // namespace missions::hotel
