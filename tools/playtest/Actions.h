// The commands of a play script that act: each is pointer or key input, or the game's launch, by the command's name.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "Player.h"
#include "ScriptLine.h"

namespace playtest {

class Actions {
 public:
  using Action = std::function<Outcome(Player&, const ScriptLine&)>;

  static const std::map<std::string, Action>& Table();
  // Commands that play without a running game.
  static bool Launches(const std::string& command) { return command == "launch" || command == "start"; }
};

}  // namespace playtest
