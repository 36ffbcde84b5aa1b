// The close-up of the calendar on the fridge door: September, one day ringed, and a note in the wife's hand. It keeps
// nothing of its own; its way back to the kitchen is the base's interstitial load, bound in the picture.
#pragma once

#include "game/room/BaseManager.h"

namespace missions::house {

class CalendarManager : public game::BaseManager {
 public:
  const engine::HandlerTable* Handlers() const override;
};

}  // namespace missions::house
