// The few steps every church room takes alike beyond the game's room words: a loss stored where the body will be
// found, and the doors that end the mission once one is.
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
#include "missions/church/ChurchItems.h"
#include "missions/church/ChurchKeys.h"
#include "missions/church/ChurchScenes.h"

namespace missions::church {

using namespace game::words;

// A loss is stored: the body, the bell or the statue will be found as it is.
inline bool Lost() {
  return !game::Tools::GetPrefString(PREFS_CHURCH_LOST_KEY).empty();
}
// Stores loss n and plays one of the two thriller stings. Where the finish button comes out, or which door ends
// the mission, is the losing room's own step.
inline void Lose(int n) {
  game::Tools::SetPrefString(PREFS_CHURCH_LOST_KEY, LossKey(n));
  PlayThriller();
}
// A door that checks for a stored loss ends the mission there instead of leading on. True when it did.
inline bool FinishIfLost() {
  if (!Lost()) return false;
  Controller().FinishMission();
  return true;
}

}  // namespace missions::church
