// The `expect` lines: what must hold of the game, each waited for up to 30 seconds of game time.
#pragma once

#include "Player.h"
#include "ScriptLine.h"

namespace playtest {

class Expectations {
 public:
  static constexpr double kPatience = 30;
  static Outcome Check(Player& player, const ScriptLine& line);
};

}  // namespace playtest
