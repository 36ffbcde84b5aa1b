// The rooms' words gathered for a mission to take into its own namespace with one line, so that its rooms read
// `if (Is(...)) FadeIn(...)` as their walkthrough does:
//   namespace missions::church { using namespace game::words; }
// Also the two steps every job's losses share: the loss's text key and its thriller sting.
#pragma once

#include <array>
#include <string>

#include "game/controller/GameController.h"
#include "game/room/Facts.h"
#include "game/room/Fades.h"
#include "game/room/Spots.h"
#include "game/room/StateSprites.h"
#include "game/room/Then.h"
#include "game/sound/Clips.h"

namespace game {

// The text of loss n, which the lost room shouts and the mission's lost key stores.
inline std::string LossKey(int n) {
  return "mission.lost." + std::to_string(n);
}
// One of the two thriller stings, at random, as a fatal move is made.
inline void PlayThriller() {
  Controller().PlayMusic(std::array{Sound::thriller1, Sound::thriller2});
}

namespace words {
using game::Controller;
using game::Earn;
using game::FadeAwaySound;
using game::FadeIn;
using game::FadeOut;
using game::Hide;
using game::HideWithSpot;
using game::Is;
using game::LossKey;
using game::Overlay;
using game::Play;
using game::PlayThriller;
using game::Set;
using game::Show;
using game::Spot;
using game::SpotOff;
using game::SpotOn;
using game::StopSound;
using game::Then;
using game::Won;
}  // namespace words

}  // namespace game
