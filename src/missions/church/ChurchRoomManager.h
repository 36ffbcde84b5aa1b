// The priest's room behind the aisle's locked door: an iron bed with a wedge under its leg, a shaving mirror on the
// wall, a writing table with a drawer that holds a knife, a closet, a rug, and a loose stone in the wall with the
// red rosary behind it. On the table stands the light machine with its envelope of instructions; what it projects
// shows on the wall above the bed.
#pragma once

#include <string_view>

#include "game/room/BaseManager.h"

namespace missions::church {

class ChurchRoomManager : public game::BaseManager {
 public:
  void OnFirstFrame() override;
  void OnEnd() override;
  void RestoreSceneState() override;
  void DoCombination(const game::GridItem& item, const game::Interactable& hotspot) override;
  const engine::HandlerTable* Handlers() const override;

  void ToAisle();
  void ClickBigWall();
  void ClickWall();
  void ClickStone();
  void ClickMachine();
  void ClickDrawer();
  void PickUpEnvelope();
  void PickUpMirror();
  void PickUpWedge();
  void PickUpRedRosary();
  void PickUpKnife();
  void EndFadeDrawer() { openingDrawer = false; }

  // Busy while the drawer opens or shuts.
  bool openingDrawer = false;

 private:
  void ReturnMirror();
  void ReturnKnife();
  void ReturnEnvelope();
  void ReturnWedge();
  void ReturnRedRosary();
  void PryStone();
};

}  // namespace missions::church
