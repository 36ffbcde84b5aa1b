// The order in which the pager offers the Hospital mission's hints: the first key here that the player has not earned
// yet is the next hint, and earning a key on this list lights the pager.
#include <string_view>

#include "game/mission/ProgressKeys.h"
#include "missions/hospital/HospitalItems.h"
#include "missions/hospital/HospitalKeys.h"
#include "missions/hospital/HospitalMission.h"

namespace missions::hospital {

namespace {
constexpr std::string_view HINTS[] = {
    PREFS_HOSPITAL_SECRETARY_DISTRACTED, game::PickedItemKey<HospitalItems::COIN>, PREFS_HOSPITAL_OFFICE_ACCESSED,
    PREFS_HOSPITAL_SECRETARY_GONE,       PREFS_HOSPITAL_SYSTEM_LOGGED_IN,          PREFS_HOSPITAL_SIRKO_LEFT,
    PREFS_HOSPITAL_DEAD_BODY_USED,       PREFS_HOSPITAL_DEAD_BODY_IN_MORTUARY,     PREFS_HOSPITAL_DEAD_BODY_STORAGE,
};
}  // namespace

std::span<const std::string_view> HospitalHints() {
  return HINTS;
}

}  // namespace missions::hospital
