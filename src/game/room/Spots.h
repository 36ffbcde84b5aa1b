// How a room shows what can be clicked: a thing's sprite and its spotlight mark (the thing's name and "Spot") come
// and go together, so a room hides a taken thing with one word and never leaves a mark over an empty place.
#pragma once

#include <string_view>

#include "game/Constants.h"
#include "game/room/Facts.h"
#include "game/room/Fades.h"

namespace game {

inline void SpotOff(std::string_view name) {
  Tools::SetObjectInactive(Spot(name));
}
inline void SpotOn(std::string_view name) {
  Tools::SetObjectActive(Spot(name), SPOTLIGHTS);
}
// The sprite hidden at once, as a room starts, and its mark with it.
inline void HideWithSpot(std::string_view name) {
  Tools::InitSpriteFadedOut(name);
  SpotOff(name);
}

}  // namespace game
