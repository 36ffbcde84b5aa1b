// The few steps every hotel room takes alike beyond the game's room words: storing a loss and finishing, and the
// cable board's keys, floor by floor.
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
#include "missions/hotel/HotelKeys.h"

namespace missions::hotel {

using namespace game::words;

inline bool WaterRuns() {
  return Is(PREFS_HOTEL_VALVE_OPENED, true);
}

// The loss stands, but the player may still look around until the finish button or an exit ends the mission.
inline void StoreLoss(int n) {
  game::Tools::SetPrefString(PREFS_HOTEL_LOST_KEY, LossKey(n));
}
// The loss ends the mission at once.
inline void LoseNow(int n) {
  StoreLoss(n);
  Set(PREFS_HOTEL_LOST);
  Controller().FinishMission();
}

// The finish button is out: a loss is stored, or the job is done.
inline void ShowFinish() {
  Overlay().ShowFinishMission();
}
// The loss stands and the finish button is out, as after a body hidden in the wrong place.
inline void StoreLossAndOffer(int n) {
  StoreLoss(n);
  PlayThriller();
  ShowFinish();
}

// The cable board: floor N's cable is cut, or floor N holds the multiplexor.
inline constexpr int FLOORS = 6;
inline std::string CutKey(int floor) {
  return std::string(PREFS_HOTEL_CABLE_CUT_NUMBER) + std::to_string(floor);
}
inline std::string MultiplexorKey(int floor) {
  return std::string(PREFS_HOTEL_CABLE_MULTIPLEXOR_NUMBER) + std::to_string(floor);
}
inline bool Cut(int floor) {
  return Is(CutKey(floor));
}
inline bool HoldsMultiplexor(int floor) {
  return Is(MultiplexorKey(floor));
}
// The floor whose line the multiplexor on this floor joins: the next one up, and the sixth back to the fifth.
inline int Partner(int floor) {
  return floor == FLOORS ? FLOORS - 1 : floor + 1;
}
// A floor is bridged when the multiplexor sits on a floor whose partner it is.
inline bool Bridged(int floor) {
  for (int n = 1; n <= FLOORS; ++n)
    if (n != floor && Partner(n) == floor && HoldsMultiplexor(n)) return true;
  return false;
}

}  // namespace missions::hotel
