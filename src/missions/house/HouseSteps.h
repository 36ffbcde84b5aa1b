// The few steps every house room takes alike beyond the game's room words: the loss that stands until the finish
// button or one of the doors that check for it ends the mission.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/Constants.h"
#include "game/controller/GameController.h"
#include "game/hud/HUD.h"
#include "game/room/RoomWords.h"
#include "game/sound/Clips.h"
#include "game/state/Tools.h"
#include "missions/house/HouseKeys.h"

namespace missions::house {

using namespace game::words;

// A loss is stored: the body lies where it will be found.
inline bool Lost() {
  return !game::Tools::GetPrefString(PREFS_HOUSE_LOST_KEY).empty();
}
// The body went somewhere it will be found. The loss stands, the thriller plays and the finish button comes out;
// the player may still look around until the button or one of the doors that check for it ends the mission.
inline void Lose(int n) {
  game::Tools::SetPrefString(PREFS_HOUSE_LOST_KEY, LossKey(n));
  PlayThriller();
  Overlay().ShowFinishMission();
}
// A door that checks for a stored loss ends the mission there instead of leading on. True when it did.
inline bool FinishIfLost() {
  if (!Lost()) return false;
  Controller().FinishMission();
  return true;
}

}  // namespace missions::house
