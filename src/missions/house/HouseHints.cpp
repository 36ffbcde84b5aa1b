// The order in which the pager offers the House mission's hints: the first key here that the player has not earned
// yet is the next hint, and earning a key on this list lights the pager.
#include <string_view>

#include "game/mission/ProgressKeys.h"
#include "missions/house/HouseItems.h"
#include "missions/house/HouseKeys.h"
#include "missions/house/HouseMission.h"

namespace missions::house {

namespace {
constexpr std::string_view HINTS[] = {
    PREFS_HOUSE_SAFE_CRACKED,
    game::PickedItemKey<HouseItems::CAR_KEYS>,
    game::PickedItemKey<HouseItems::BLEACH>,
    game::PickedItemKey<HouseItems::GLOVES>,
    game::PickedItemKey<HouseItems::EMPTY_BOTTLE>,
    game::PickedItemKey<HouseItems::WATER_BOTTLE>,
    PREFS_HOUSE_BACKYARD_DOOR_OPENED,
    game::PickedItemKey<HouseItems::CEMENT>,
    game::PickedItemKey<HouseItems::PLIERS>,
    game::PickedItemKey<HouseItems::PAINT>,
    game::PickedItemKey<HouseItems::BASEMENT_KEYS>,
    PREFS_HOUSE_TOOLBOX_MOVED,
    game::PickedItemKey<HouseItems::CABLE>,
    PREFS_HOUSE_BASEMENT_DOOR_OPENED,
    PREFS_HOUSE_ELECTRIC_BOX_CABLE_CONNECTED,
    game::PickedItemKey<HouseItems::WET_CEMENT>,
    PREFS_HOUSE_POOL_EMPTY,
    PREFS_HOUSE_BLOOD_CLEANED,
    PREFS_HOUSE_HOLE_POOL_FIXED_PAINTED,
};
}  // namespace

std::span<const std::string_view> HouseHints() {
  return HINTS;
}

}  // namespace missions::house
