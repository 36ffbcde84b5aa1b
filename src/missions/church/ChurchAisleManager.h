// The church's aisle, the hub of the night's work: the confessional's door behind, the office beside the altar, the
// priest's locked room and the stair up to the bell tower. A small chandelier stands on the side cabinet and a
// flower pot by the pulpit; both are wanted elsewhere and can be put back.
#pragma once

#include <string_view>

#include "game/room/BaseManager.h"

namespace missions::church {

class ChurchAisleManager : public game::BaseManager {
 public:
  void RestoreSceneState() override;
  void DoCombination(const game::GridItem& item, const game::Interactable& hotspot) override;
  const engine::HandlerTable* Handlers() const override;

  void ToBellTower();
  void ToOffice();
  void ToConfessionary();
  void ToRoom();
  void PickUpChandelier();
  void PickUpFlowerPot();
  void EndPotFadeIn() { potFadingIn = false; }

  // Busy while the pot fades back onto its stand.
  bool potFadingIn = false;

 private:
  void ReturnChandelier();
  void ReturnFlowerPot();
  void TurnDoorKey();
};

}  // namespace missions::church
