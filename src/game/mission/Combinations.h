// Whether a pair means anything in the mission being played. Using an item on a hotspot first asks `Exists` of the
// current mission's list; a pair it lacks gets a plain "that does not work". The handlers then tell pairs apart with
// `Equals`. Neither cares which of the two names comes first.
#pragma once

#include <string_view>

#include "game/mission/Mission.h"

namespace game {
class Game;
}

namespace game::Combinations {

// The mission whose pair list answers while `mission` is played: a name that is no mission reads the Lab's.
const Mission* ListFor(const Game& game, std::string_view mission);

// The mission's pair list holds the first two "_"-separated parts of `key`, in either order. Anything after a second
// "_" is ignored, so an item on the hotspot "Box_0_2" is looked up as the pair of the item and "Box". A key without
// any "_" names no pair.
bool Exists(const Mission& mission, std::string_view key);

// `key` is one + "_" + two or two + "_" + one, compared whole and case for case.
bool Equals(std::string_view key, std::string_view one, std::string_view two);

}  // namespace game::Combinations
