// The order in which the pager offers the Hangar mission's hints: the first key here that the player has not earned
// yet is the next hint, and earning a key on this list lights the pager.
#include <string_view>

#include "game/mission/ProgressKeys.h"
#include "missions/hangar/HangarItems.h"
#include "missions/hangar/HangarKeys.h"
#include "missions/hangar/HangarMission.h"

namespace missions::hangar {

namespace {
constexpr std::string_view HINTS[] = {
    PREFS_HANGAR_FRONT_ENTERED,
    game::PickedItemKey<HangarItems::GRILL_BLADE>,
    game::PickedItemKey<HangarItems::SMOKE_COAL>,
    PREFS_HANGAR_CAR_BROKEN,
    game::PickedItemKey<HangarItems::DRUG>,
    PREFS_HANGAR_DRUG_USED,
    PREFS_HANGAR_DEPOSIT_PADLOCK_OPEN,
    game::PickedItemKey<HangarItems::CROSS_KEY>,
    game::PickedItemKey<HangarItems::TRACTOR_WHEEL>,
    PREFS_HANGAR_BROUGHT_DEAD_BODY,
    PREFS_HANGAR_CARGOS_READY,
};
}  // namespace

std::span<const std::string_view> HangarHints() {
  return HINTS;
}

}  // namespace missions::hangar
