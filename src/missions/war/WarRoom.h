// What the War mission's rooms share beyond the game's words for facts: taking a borrowed thing and putting it back
// where it lay, hiding what is gone, and the walk to another room.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "game/controller/GameController.h"
#include "game/room/BaseManager.h"
#include "game/room/Facts.h"
#include "game/sound/Clips.h"

namespace missions::war {

using game::Controller;
using game::Earn;
using game::Is;
using game::Set;
using game::Spot;

class WarRoom : public game::BaseManager {
 protected:
  static bool Won();
  // The thing's picture and its spotlight mark go, as when it is in the briefcase.
  static void Hide(std::string_view item);
  // Into the briefcase; a borrowed thing's return points go with it.
  void Borrow(std::string_view item);
  // Back where it lay: out of the briefcase, its picture and mark back, its return points earned.
  void PutBack(std::string_view item, game::Clip sound);
  void Walk(std::string_view scene, game::Clip sound);
  void Walk(std::string_view scene);
  void Walk(std::string_view scene, float fadeOut, float fadeIn);
  // Exactly one of the pictures shows, the one numbered `shown` from 1, faded in under parent over speed seconds.
  static void ShowOneOf(std::initializer_list<std::string_view> names, int shown, std::string_view parent, float speed);
  // A loss: its words in the police colour, then the police arriving one group a second, the radio, and after
  // radioWait the red panel.
  void ShowLoss(std::vector<std::vector<std::string>> arrivals, float radioWait);

 private:
  engine::Routine PoliceScene(std::vector<std::vector<std::string>> arrivals, float radioWait);
};

}  // namespace missions::war
