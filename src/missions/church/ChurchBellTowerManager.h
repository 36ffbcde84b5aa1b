// The church's bell tower: a great bronze bell on a rope over a beam, a lever that lowers and raises it, a loose
// stone that the fixer can push from place to place on the boards, and a window over the churchyard. The rope is
// wanted in the catacomb; cut it without the bell propped on the pot and the stone and the whole town hears it.
#pragma once

#include <string_view>

#include "engine/Routine.h"
#include "game/room/BaseManager.h"

namespace missions::church {

class ChurchBellTowerManager : public game::BaseManager {
 public:
  void RestoreSceneState() override;
  void OnEnd() override;
  void DoCombination(const game::GridItem& item, const game::Interactable& hotspot) override;
  std::string_view Sequence() const override;
  const engine::HandlerTable* Handlers() const override;

  void ClickStone(int num);
  void PickUpFlowerPot();
  void PickUpRope();
  void ClickLever();
  void ClickBell() {}
  void ToAisle();
  void EndMoveStone() { movingStone = false; }
  void EndMoveLever() { movingLever = false; }

  bool throwingBody = false;
  bool movingStone = false;
  bool movingLever = false;

 private:
  void ReturnRope();
  void CutRope();
  void DropBell();
  void PutPotDown();
  engine::Routine ThrowBody();
  engine::Routine RingOut();
};

}  // namespace missions::church
