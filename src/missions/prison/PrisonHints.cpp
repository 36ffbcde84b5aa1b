// The order in which the pager offers the Prison mission's hints: the first key here that the player has not earned
// yet is the next hint, and earning a key on this list lights the pager.
#include <string_view>

#include "game/mission/ProgressKeys.h"
#include "missions/prison/PrisonItems.h"
#include "missions/prison/PrisonKeys.h"
#include "missions/prison/PrisonMission.h"

namespace missions::prison {

namespace {
constexpr std::string_view HINTS[] = {
    game::PickedItemKey<PrisonItems::KNIFE>,
    game::PickedItemKey<PrisonItems::TAPE>,
    game::PickedItemKey<PrisonItems::ROTTEN_APPLE>,
    game::PickedItemKey<PrisonItems::PLUMB>,
    game::PickedItemKey<PrisonItems::PLASTIC_BAG>,
    game::PickedItemKey<PrisonItems::WRENCH>,
    game::PickedItemKey<PrisonItems::LADDER>,
    game::PickedItemKey<PrisonItems::METAL_BOX>,
    game::PickedItemKey<PrisonItems::JACK>,
    game::PickedItemKey<PrisonItems::BATTERY>,
    game::PickedItemKey<PrisonItems::SARDINES>,
    game::PickedItemKey<PrisonItems::SARDINES_FULL>,
    PREFS_PRISON_KNIFE_USED,
    PREFS_PRISON_ENTRANCE_LOCK_OPEN,
    PREFS_PRISON_BATTERY_USED,
    game::PickedItemKey<PrisonItems::SARDINES_KEY>,
    game::PickedItemKey<PrisonItems::PLASTIC_KEY>,
    PREFS_PRISON_TUNNELS_ENTERED,
    PREFS_PRISON_RAT_CAPTURED,
    PREFS_PRISON_CONTROL_ROOM_ACCESSED,
    PREFS_PRISON_CONTROL_STREAM_TAPE,
    PREFS_PRISON_CELL_DOOR_OPENED,
    PREFS_PRISON_DEAD_BODY_THROWN,
    game::PickedItemKey<PrisonItems::PLASTIC_BAG_WITH_MEAT>,
    PrisonItems::PLASTIC_BAG_WITH_MEAT,  // a fact named like the item
};
}  // namespace

std::span<const std::string_view> PrisonHints() {
  return HINTS;
}

}  // namespace missions::prison
