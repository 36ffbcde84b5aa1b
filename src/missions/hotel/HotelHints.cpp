// The order in which the pager offers the Hotel mission's hints: the first key here that the player has not earned
// yet is the next hint, and earning a key on this list lights the pager.
#include <string_view>

#include "game/mission/ProgressKeys.h"
#include "missions/hotel/HotelItems.h"
#include "missions/hotel/HotelKeys.h"
#include "missions/hotel/HotelMission.h"

namespace missions::hotel {

namespace {
constexpr std::string_view HINTS[] = {
    PREFS_HOTEL_ROOM_SIGN_NO,
    PREFS_HOTEL_ROOM_SIGN_YES,
    game::PickedItemKey<HotelItems::PLIERS>,
    game::PickedItemKey<HotelItems::MULTIPLEXOR>,
    PREFS_HOTEL_CAMERA_DISABLED,
    PREFS_HOTEL_LAUNDRY_DOOR_OPENED,
    game::PickedItemKey<HotelItems::HANDLE>,
    game::PickedItemKey<HotelItems::FUSES>,
    game::PickedItemKey<HotelItems::BED_BARS>,
    PREFS_HOTEL_BED_BARS_USED,
    PREFS_HOTEL_VALVE_PLACED,
    PREFS_HOTEL_VALVE_CLOSED,
    PREFS_HOTEL_FUSES_USED,
    PREFS_HOTEL_DEAD_BODY_PROCESSED,
    PREFS_HOTEL_BLOOD_SHEETS_PROCESSED,
};
}  // namespace

std::span<const std::string_view> HotelHints() {
  return HINTS;
}

}  // namespace missions::hotel
