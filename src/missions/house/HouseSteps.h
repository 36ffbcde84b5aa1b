// The few steps every house room takes alike beyond the game's room words: how a room shows its state, the loss
// that stands until the finish button or a door ends the mission, and the record player heard through the house.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "game/Constants.h"
#include "game/controller/GameController.h"
#include "game/hud/HUD.h"
#include "game/room/Facts.h"
#include "game/room/Fades.h"
#include "game/room/Spots.h"
#include "game/room/Then.h"
#include "game/sound/Clips.h"
#include "game/state/Tools.h"
#include "missions/house/HouseKeys.h"

namespace missions::house {

using game::Controller;
using game::Earn;
using game::FadeAwaySound;
using game::HideWithSpot;
using game::Is;
using game::Overlay;
using game::Set;
using game::Spot;
using game::SpotOff;
using game::SpotOn;
using game::StopSound;
using game::Then;
using game::Won;

// How a room shows its state: a sprite hidden at once, a half-second fade.
inline void Hide(std::string_view name) {
  game::Tools::InitSpriteFadedOut(name);
}
inline void FadeIn(std::string_view name, std::string_view parent = game::SCENE_ELEMENTS,
                   game::Tools::Action done = {}) {
  game::Tools::FadeInSprite(name, parent, 0.5f, std::move(done));
}
inline void FadeOut(std::string_view name, game::Tools::Action done = {}) {
  game::Tools::FadeOutSprite(name, true, 0.5f, std::move(done));
}
// Safe in a timed step that outlives the controller on the way to the menu.
inline void Play(game::Clip clip) {
  if (game::GameController* controller = game::GameController::instance()) controller->PlaySound(clip);
}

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
