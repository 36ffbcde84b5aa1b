// The catacomb under the altar, where the body ends: an old stone tomb whose lid is far too heavy for one man,
// and an iron pulley above it. A rope over the pulley and tied to the lid, and gloves to haul on it, lift the lid;
// the body in the tomb wins the job. After the win the rope comes off again and lets the lid down.
#pragma once

#include "game/room/BaseManager.h"

namespace missions::church {

class ChurchCatacombsManager : public game::BaseManager {
 public:
  void RestoreSceneState() override;
  void DoCombination(const game::GridItem& item, const game::Interactable& hotspot) override;
  const engine::HandlerTable* Handlers() const override;

  void ClickTomb();
  void ClickRope();
  void ToAltar();
  // Bound to nothing: the gloves on the rope or the pulley haul the lid up or let it down.
  void MoveTomb();
  // Bound to nothing: the rope comes off the lid only once the body lies under it.
  void PickUpRope();

 private:
  void TieRope();
  void LayBody();
};

}  // namespace missions::church
