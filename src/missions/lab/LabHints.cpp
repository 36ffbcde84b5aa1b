// The order in which the pager offers the Lab mission's hints: the first key here that the player has not earned
// yet is the next hint, and earning a key on this list lights the pager.
#include <string_view>

#include "game/mission/ProgressKeys.h"
#include "missions/lab/LabItems.h"
#include "missions/lab/LabKeys.h"
#include "missions/lab/LabMission.h"

namespace missions::lab {

namespace {
constexpr std::string_view HINTS[] = {
    game::PickedItemKey<LabItems::MEDIC_COAT>,
    game::PickedItemKey<LabItems::PIPET>,
    PREFS_LAB_RAT_TESTED_BOTTLE_4,
    game::PickedItemKey<LabItems::COFFEE>,
    PREFS_LAB_SECURITY_GUARD_SLEEPING,
    game::PickedItemKey<LabItems::TUBE>,
    PREFS_LAB_VALVE_LOOSENED,
    PREFS_LAB_AQUARIUM_EMPTY,
    PREFS_LAB_AQUARIUM_DOOR_BODY_1,
    PREFS_LAB_LAMPREYS_USED_BOTTLE_2,
};
}  // namespace

std::span<const std::string_view> LabHints() {
  return HINTS;
}

}  // namespace missions::lab
