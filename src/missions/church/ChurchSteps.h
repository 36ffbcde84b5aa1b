// The few steps every church room takes alike beyond the game's room words: a loss stored where the body will be
// found, and the doors that end the mission once one is.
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
#include "missions/church/ChurchItems.h"
#include "missions/church/ChurchKeys.h"
#include "missions/church/ChurchScenes.h"

namespace missions::church {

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
// A loss is stored: the body, the bell or the statue will be found as it is.
inline bool Lost() {
  return !game::Tools::GetPrefString(PREFS_CHURCH_LOST_KEY).empty();
}
// Stores loss n and plays one of the two thriller stings. Where the finish button comes out, or which door ends
// the mission, is the losing room's own step.
inline void Lose(int n) {
  game::Tools::SetPrefString(PREFS_CHURCH_LOST_KEY, LossKey(n));
  Controller().PlayMusic(std::array{game::Sound::thriller1, game::Sound::thriller2});
}
// A door that checks for a stored loss ends the mission there instead of leading on. True when it did.
inline bool FinishIfLost() {
  if (!Lost()) return false;
  Controller().FinishMission();
  return true;
}

}  // namespace missions::church
