// What the War mission's rooms share beyond the game's room words: taking a borrowed thing, the walk to another
// room, one picture of several, and the police scene of a loss.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "game/controller/GameController.h"
#include "game/room/BaseManager.h"
#include "game/room/Facts.h"
#include "game/room/Spots.h"
#include "game/room/Then.h"
#include "game/sound/Clips.h"

namespace missions::war {

using game::Controller;
using game::Earn;
using game::FadeAwaySound;
using game::HideWithSpot;
using game::Is;
using game::Set;
using game::Spot;
using game::SpotOff;
using game::SpotOn;
using game::StopSound;
using game::Then;
using game::Won;

class WarRoom : public game::BaseManager {
 protected:
  // Into the briefcase; a borrowed thing's return points go with it.
  void Borrow(std::string_view item);
  void Walk(std::string_view scene, game::Clip sound);
  void Walk(std::string_view scene);
  void Walk(std::string_view scene, float fadeOut, float fadeIn);
  // Exactly one of the pictures shows, the one numbered `shown` from 1, faded in under parent over speed seconds.
  static void ShowOneOf(std::initializer_list<std::string_view> names, int shown, std::string_view parent, float speed);
  // A loss: its words in the police colour, then the police arriving one group a second, the radio, and after
  // radioWait the red panel.
  void ShowLoss(std::vector<std::vector<std::string>> arrivals, float radioWait);
};

}  // namespace missions::war
