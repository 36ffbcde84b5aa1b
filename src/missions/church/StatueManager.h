// The chancel: the Sacred Heart statue with its glass heart behind a little locked door in the chest, the marble
// tomb that the master key opens, the rack of votive candles and the altar, which rises on its rails once both
// rosaries are turned in the office and leads down to the catacomb.
#pragma once

#include <string_view>

#include "engine/Routine.h"
#include "game/room/BaseManager.h"

namespace missions::church {

class StatueManager : public game::BaseManager {
 public:
  // The statue's six pictures, each with the key that says it is the one standing: closed, open or smashed, with
  // the heart inside or without it.
  enum class State { NormalOn, NormalOff, OpenOn, OpenOff, BrokenOn, BrokenOff };

  void OnFirstFrame() override;
  void RestoreSceneState() override;
  void DoCombination(const game::GridItem& item, const game::Interactable& hotspot) override;
  std::string_view Sequence() const override;
  const engine::HandlerTable* Handlers() const override;

  void ClickStatue();
  void ClickTomb();
  void ClickAltar();
  // The room's own lines, bound in the picture; silent, as every handler here, while the altar rises.
  void Shout(std::string_view key);
  void ToLeft();
  void OpenSecretCatacomb();
  void EndAnimation();

  // The stored state; a game that never touched the statue has it closed with its heart.
  static State Current();

 private:
  void Become(State to);
  void Music(game::Clip clip);
  void OpenOrClose();
  void Break();
  void PutHeartBack();
  void UseOnTomb(std::string_view item);
  engine::Routine Candles();

  float altarRest_ = 0;
  bool openingCatacomb_ = false;
};

}  // namespace missions::church
