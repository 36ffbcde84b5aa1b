// The order in which the pager offers the Museum mission's hints: the first key here that the player has not earned
// yet is the next hint, and earning a key on this list lights the pager.
#include <string_view>

#include "game/mission/ProgressKeys.h"
#include "missions/museum/MuseumItems.h"
#include "missions/museum/MuseumKeys.h"
#include "missions/museum/MuseumMission.h"

namespace missions::museum {

namespace {
constexpr std::string_view HINTS[] = {
    PREFS_MUSEUM_TOOTH_USED,
    PREFS_MUSEUM_CARD_STOLEN,
    PREFS_MUSEUM_OFFICE_ENTERED,
    PREFS_MUSEUM_SAFE_CRACKED,
    PREFS_MUSEUM_BODY_IN_TABLE,
    game::PickedItemKey<MuseumItems::JANITOR_CLOTHES>,
    PREFS_MUSEUM_BODY_BLOOD_REMOVED,
    game::PickedItemKey<MuseumItems::GUM>,
    game::PickedItemKey<MuseumItems::SYRINGE_RED>,
    PREFS_MUSEUM_BODY_EMBALMED,
    game::PickedItemKey<MuseumItems::DEAD_BODY_DISGUISED>,
    PREFS_MUSEUM_DEAD_BODY_STAGED,
};
}  // namespace

std::span<const std::string_view> MuseumHints() {
  return HINTS;
}

}  // namespace missions::museum
