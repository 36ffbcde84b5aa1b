// The few steps every house room takes alike beyond the game's room words: the loss that stands until the finish
// button or one of the doors that check for it ends the mission.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/Constants.h"
#include "game/controller/GameController.h"
#include "game/hud/HUD.h"
#include "game/room/Facts.h"
#include "game/room/Fades.h"
#include "game/room/Spots.h"
#include "game/room/StateSprites.h"
#include "game/room/Then.h"
#include "game/sound/Clips.h"
#include "game/state/Tools.h"
#include "missions/house/HouseKeys.h"

namespace missions::house {

using game::Controller;
using game::Earn;
using game::FadeAwaySound;
using game::FadeIn;
using game::FadeOut;
using game::Hide;
using game::HideWithSpot;
using game::Is;
using game::Overlay;
using game::Play;
using game::Set;
using game::Show;
using game::Spot;
using game::SpotOff;
using game::SpotOn;
using game::StopSound;
using game::Then;
using game::Won;

inline std::string LossKey(int n) {
  return "mission.lost." + std::to_string(n);
}
// A loss is stored: the body lies where it will be found.
inline bool Lost() {
  return !game::Tools::GetPrefString(PREFS_HOUSE_LOST_KEY).empty();
}
// The body went somewhere it will be found. The loss stands, the thriller plays and the finish button comes out;
// the player may still look around until the button or one of the doors that check for it ends the mission.
inline void Lose(int n) {
  game::Tools::SetPrefString(PREFS_HOUSE_LOST_KEY, LossKey(n));
  Controller().PlayMusic(std::array{game::Sound::thriller1, game::Sound::thriller2});
  Overlay().ShowFinishMission();
}
// A door that checks for a stored loss ends the mission there instead of leading on. True when it did.
inline bool FinishIfLost() {
  if (!Lost()) return false;
  Controller().FinishMission();
  return true;
}

}  // namespace missions::house
