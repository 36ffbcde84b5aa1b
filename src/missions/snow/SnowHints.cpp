// The order in which the pager offers the Snow mission's hints: the first key here that the player has not earned
// yet is the next hint, and earning a key on this list lights the pager.
#include <string_view>

#include "game/mission/ProgressKeys.h"
#include "missions/snow/SnowItems.h"
#include "missions/snow/SnowKeys.h"
#include "missions/snow/SnowMission.h"

namespace missions::snow {

namespace {
constexpr std::string_view HINTS[] = {
    game::PickedItemKey<SnowItems::KEYS>,
    game::PickedItemKey<SnowItems::PICK>,
    game::PickedItemKey<SnowItems::MAP>,
    game::PickedItemKey<SnowItems::MACHETE>,
    PREFS_SNOW_STATION_DISCOVERED,
    game::PickedItemKey<SnowItems::WOOD_TARP>,
    PREFS_SNOW_LAKE_DISCOVERED,
    PREFS_SNOW_DEAD_BODY_IN_TRUCK,
    PREFS_SNOW_TARP_USED,
    PREFS_SNOW_DEAD_BODY_ANCHORED_IN_LAKE,
};
}  // namespace

std::span<const std::string_view> SnowHints() {
  return HINTS;
}

}  // namespace missions::snow
