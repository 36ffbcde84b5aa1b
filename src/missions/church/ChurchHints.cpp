// The order in which the pager offers the Church mission's hints: the first key here that the player has not earned
// yet is the next hint, and earning a key on this list lights the pager.
#include <string_view>

#include "game/mission/ProgressKeys.h"
#include "missions/church/ChurchItems.h"
#include "missions/church/ChurchKeys.h"
#include "missions/church/ChurchMission.h"

namespace missions::church {

namespace {
constexpr std::string_view HINTS[] = {
    game::PickedItemKey<ChurchItems::ROSARY_GREEN>,
    game::PickedItemKey<ChurchItems::LIGHT_BULB>,
    game::PickedItemKey<ChurchItems::ALLEN_WRENCH>,
    game::PickedItemKey<ChurchItems::LEATHER_GLOVES>,
    game::PickedItemKey<ChurchItems::CHANDELIER>,
    game::PickedItemKey<ChurchItems::FLOWER_POT>,
    PREFS_CHURCH_ORGAN_PANEL_OFF,
    PREFS_CHURCH_PAPER_OFF_ORGAN,
    game::PickedItemKey<ChurchItems::PAPER>,
    game::PickedItemKey<ChurchItems::MASTER_KEY>,
    game::PickedItemKey<ChurchItems::HEART>,
    PREFS_CHURCH_ROOM_DOOR_OPENED,
    game::PickedItemKey<ChurchItems::WEDGE>,
    PREFS_CHURCH_ROOM_STONE_OUT,
    game::PickedItemKey<ChurchItems::ROSARY_RED>,
    game::PickedItemKey<ChurchItems::MIRROR>,
    game::PickedItemKey<ChurchItems::KNIFE>,
    game::PickedItemKey<ChurchItems::ENVELOPE>,
    PREFS_CHURCH_HEART_USED,
    PREFS_CHURCH_MIRROR_USED,
    PREFS_CHURCH_LIGHT_BULB_USED,
    PREFS_CHURCH_PAPER_USED,
    PREFS_CHURCH_LIBRARY_MOVED,
    PREFS_CHURCH_ROSARY_GREEN_ROTATED,
    PREFS_CHURCH_ROSARY_RED_ROTATED,
    PREFS_CHURCH_BELL_DOWN,
    PREFS_CHURCH_FLOWER_POT_USED,
    PREFS_CHURCH_BELL_DOWN_SUCCESS,
    game::PickedItemKey<ChurchItems::ROPE>,
    PREFS_CHURCH_ROPE_ATTACHED_TOMB,
    PREFS_CHURCH_CATACOMB_OPEN,
    PREFS_CHURCH_DEAD_BODY_IN_CATACOMB,
};
}  // namespace

std::span<const std::string_view> ChurchHints() {
  return HINTS;
}

}  // namespace missions::church
