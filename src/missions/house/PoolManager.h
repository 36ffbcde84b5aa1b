// The floor of the drained pool, close up: the tiles the pick breaks into a hole, the body laid in it, the wet cement
// that closes it and the paint that makes it pool floor again.
#pragma once

#include "game/room/BaseManager.h"

namespace missions::house {

class PoolManager : public game::BaseManager {
 public:
  void OnFirstFrame() override;
  void RestoreSceneState() override;
  void DoCombination(const game::GridItem& item, const game::Interactable& hotspot) override;
  const engine::HandlerTable* Handlers() const override;

  void ClickHole();
  void DoPick();
  void Exit();

  // Set by the backyard when the pick is swung at the empty pool from its edge: the hole is broken on arrival.
  // It lives until the game is relaunched, never in the saved state.
  static inline bool picked = false;
};

}  // namespace missions::house
