// The order in which the pager offers the Construction mission's hints: the first key here that the player has not
// earned yet is the next hint, and earning a key on this list lights the pager.
#include <string_view>

#include "game/mission/ProgressKeys.h"
#include "missions/construction/ConstructionItems.h"
#include "missions/construction/ConstructionKeys.h"
#include "missions/construction/ConstructionMission.h"

namespace missions::construction {

namespace {
constexpr std::string_view HINTS[] = {
    game::PickedItemKey<ConstructionItems::CEMENT>,
    game::PickedItemKey<ConstructionItems::BUCKET>,
    game::PickedItemKey<ConstructionItems::PALLET>,
    game::PickedItemKey<ConstructionItems::SAND>,
    PREFS_CONSTRUCTION_FAUCET_FIXED,
    game::PickedItemKey<ConstructionItems::BUCKET_WATER>,
    game::PickedItemKey<ConstructionItems::CEMENT_WET>,
    PREFS_CONSTRUCTION_DEAD_BODY_PLACED,
    PREFS_CONSTRUCTION_DEAD_BODY_PUSHED,
    PREFS_CONSTRUCTION_CEMENT_APPLIED,
};
}  // namespace

std::span<const std::string_view> ConstructionHints() {
  return HINTS;
}

}  // namespace missions::construction
