// A careless player for `monkey COUNT`: taps on hotspots and anywhere, item uses, drags, keys and short waits, with
// and without settling, drawn from the run's seed so that the same seed makes the same mess. Only the faults that
// fail every run can fail it. A quit starts the game again on its save, so that a run makes all of its actions.
// After a start, a monkey that strays to the menu, the map or a briefing takes the way back into its mission every
// other time, so that its actions go on in the mission rather than wherever the first way out led: it backs out of
// another mission's briefing, and opens its mission again when a new game has locked it.
#pragma once

#include <cstdint>
#include <random>

#include "Player.h"

namespace playtest {

class Monkey {
 public:
  Monkey(Player& player, uint64_t salt);
  Outcome Run(int count);

 private:
  void Act();
  bool GoHome();
  void TapTarget();
  void TapAnywhere();
  void UseItem();
  void DragSomewhere();
  void PressKey();
  void WaitAWhile();
  engine::Vec2 AnyPixel();

  Player& player_;
  std::mt19937_64 random_;
};

}  // namespace playtest
