// The facts the Hotel mission keeps in its saved state, each under its named key. The values are spelt as saved
// games know them, slips included.
#pragma once

#include <array>
#include <string_view>

namespace missions::hotel {

// The text is what a saved game holds, so changing it makes older saves lose that fact; the
// constant's own name can change freely. A new key must also go into STATE_KEYS, with its size
// raised.
inline constexpr std::string_view PREFS_HOTEL_ROOM_DOOR_OPENED = "hotelRoomDoorOpened";
inline constexpr std::string_view PREFS_HOTEL_CLOSET_OPENED = "hotelClosetOpened";
inline constexpr std::string_view PREFS_HOTEL_TV_TABLE_OPENED = "hotelTvTableOpened";
// Set when the multiplexor is clipped onto any floor and cleared when it comes off. Which floor
// has it is kept under a key for that floor.
inline constexpr std::string_view PREFS_HOTEL_MULTIPLEXOR_USED = "hotelMultiplexorUsed";
inline constexpr std::string_view PREFS_HOTEL_BED_BARS_USED = "hotelBedBarsUsed";
// Read by the laundry door in the hall: while it is set, a click goes in instead of shutting the
// door after the job.
inline constexpr std::string_view PREFS_HOTEL_VALVE_PLACED = "hotelValvePlaced";
inline constexpr std::string_view PREFS_HOTEL_VALVE_OPENED = "hotelValveOpened";
inline constexpr std::string_view PREFS_HOTEL_VALVE_CLOSED = "hotelValveClosed";
// The text has no "In", unlike the constant, so search saved data for the text.
inline constexpr std::string_view PREFS_HOTEL_DEAD_BODY_IN_CLOSET = "hotelDeadBodyCloset";
inline constexpr std::string_view PREFS_HOTEL_SIGNS_USED = "hotelSignsUsed";
inline constexpr std::string_view PREFS_HOTEL_BLOOD_SHEETS_USED = "hotelBloodSheetsUsed";
// Counts the same as holding the clean sheets: both mean they are gone from the cart, which lets
// the maid move on once the laundry is open and her keys are back.
inline constexpr std::string_view PREFS_HOTEL_CLEAN_SHEETS_USED = "hotelCleanSheetsUsed";
inline constexpr std::string_view PREFS_HOTEL_DEAD_BODY_USED = "hotelDeadBodyUsed";
inline constexpr std::string_view PREFS_HOTEL_FUSES_USED = "hotelFusesUsed";
inline constexpr std::string_view PREFS_HOTEL_LAUNDRY_KEYS_USED = "hotelLaundryKeysUsed";
// Set by the keys and cleared when the door is shut after the job. While it is set, carrying the
// keys blocks the ways out of the hall, apart from the room door once the body is in the tank.
inline constexpr std::string_view PREFS_HOTEL_LAUNDRY_DOOR_OPENED = "hotelLaundryDoorOpened";
// Set when the second of the two needed signs is hung, and cleared by the hall's restore when the
// cart moves on, together with the yes sign's key next door.
inline constexpr std::string_view PREFS_HOTEL_LAUNDRY_CAR_SHOWN = "hotelLaundryCarShown";
// Set by a multiplexor on floor 5 and cleared when it is taken off there. The hall needs it for
// picking up the keys and the sheets, and draws the camera from it.
inline constexpr std::string_view PREFS_HOTEL_CAMERA_DISABLED = "hotelCameraDisabled";
// Stays set while the cart is shown, although the sign is no longer drawn, so it does not by
// itself mean a visible sign.
inline constexpr std::string_view PREFS_HOTEL_NEXT_ROOM_SIGN_YES = "hotelNextRoomSignYes";
inline constexpr std::string_view PREFS_HOTEL_NEXT_ROOM_SIGN_NO = "hotelNextRoomSignNo";
// The sign on the fixer's own door, which makes leaving the hall a loss. The same key also names
// the progress earned by hanging the yes sign next door.
inline constexpr std::string_view PREFS_HOTEL_ROOM_SIGN_YES = "hotelRoomSignYes";
// Protects the room: with yes hanging next door, leaving the hall is a loss until this is set.
inline constexpr std::string_view PREFS_HOTEL_ROOM_SIGN_NO = "hotelRoomSignNo";
inline constexpr std::string_view PREFS_HOTEL_DEAD_BODY_THROWN_WINDOW = "hotelDeadBodyThrownWindow";
inline constexpr std::string_view PREFS_HOTEL_CABLE_CUT_NUMBER = "hotelCableCutNumber";
inline constexpr std::string_view PREFS_HOTEL_CABLE_MULTIPLEXOR_NUMBER = "hotelCableMultiplexorNumber";
// Set when the pliers are taken or the multiplexor is clipped on. Cleared only after the job, when
// the pliers go back and no floor holds the multiplexor.
inline constexpr std::string_view PREFS_HOTEL_CCTVBOX_OPENED = "hotelCCTVBoxOpened";
inline constexpr std::string_view PREFS_HOTEL_PASSAGE_RETURN_STAGE = "hotelPassageReturnStage";
inline constexpr std::string_view PREFS_HOTEL_CCTVBOX_OPENED_WARN = "hotelCCTVBoxOpenedWarn";
inline constexpr std::string_view PREFS_HOTEL_TANK_CAP_IN_FLOOR = "hotelTankCapInFloor";
inline constexpr std::string_view PREFS_HOTEL_DEAD_BODY_DUMPSTER = "hotelDeadBodyDumpster";
inline constexpr std::string_view PREFS_HOTEL_DEAD_BODY_CAR = "hotelDeadBodyCar";
inline constexpr std::string_view PREFS_HOTEL_DEAD_BODY_STAIRS = "hotelDeadBodyStairs";
// Ends the mission on leaving the hall, but only after the checks for sheets and signs; the lift
// ends it directly.
inline constexpr std::string_view PREFS_HOTEL_DEAD_BODY_VAULT = "hotelDeadBodyVault";
inline constexpr std::string_view PREFS_HOTEL_DEAD_BODY_IN_TRASH = "hotelDeadBodyInTrash";
inline constexpr std::string_view PREFS_HOTEL_DEAD_BODY_IN_LAUNDRY = "hotelDeadBodyInLaundry";
// The room door, the stairs and the lift end the mission at once when this is set, without the
// checks in GoToScene.
inline constexpr std::string_view PREFS_HOTEL_DEAD_BODY_IN_TANK = "hotelDeadBodyInTank";
inline constexpr std::string_view PREFS_HOTEL_DEAD_BODY_PROCESSED = "hotelDeadBodyProcessed";
inline constexpr std::string_view PREFS_HOTEL_TRASH_DUCT_OPENED = "hotelTrashDuctOpened";
inline constexpr std::string_view PREFS_HOTEL_LAUNDRY_DUCT_OPENED = "hotelLaundryDuctOpened";
inline constexpr std::string_view PREFS_HOTEL_VAULT_OPENED = "hotelVaultOpened";
inline constexpr std::string_view PREFS_HOTEL_LAUNDRY_TAP_ON = "hotelLaundryTapOn";
inline constexpr std::string_view PREFS_HOTEL_TRASH_SWITCH_ON = "hotelTrashSwitchOn";
// This text and the next two say "Bloody" where the constants say BLOOD. Leaving the hall with
// this set is loss 15.
inline constexpr std::string_view PREFS_HOTEL_BLOOD_SHEETS_LAUNDRY = "hotelBloodySheetsLaundry";
// A loss on leaving the hall only while the water runs; without water it passes that check.
inline constexpr std::string_view PREFS_HOTEL_BLOOD_SHEETS_TRASH = "hotelBloodySheetsTrash";
inline constexpr std::string_view PREFS_HOTEL_BLOOD_SHEETS_PROCESSED = "hotelBloodySheetsProcessed";
inline constexpr std::string_view PREFS_HOTEL_SIGNS_PLACED_BACK = "hotelSignsPlacedBack";
inline constexpr std::string_view PREFS_HOTEL_LOST_KEY = "hotelLostKey";
inline constexpr std::string_view PREFS_HOTEL_LOST = "hotelLost";
// The one key here whose text does not start with "hotel", so a search or a reset by that prefix
// would miss it.
inline constexpr std::string_view PREFS_HOTEL_SUCCESS = "success";

// Every key above, in this order.
inline constexpr std::array<std::string_view, 49> STATE_KEYS = {
    PREFS_HOTEL_ROOM_DOOR_OPENED,
    PREFS_HOTEL_CLOSET_OPENED,
    PREFS_HOTEL_TV_TABLE_OPENED,
    PREFS_HOTEL_MULTIPLEXOR_USED,
    PREFS_HOTEL_BED_BARS_USED,
    PREFS_HOTEL_VALVE_PLACED,
    PREFS_HOTEL_VALVE_OPENED,
    PREFS_HOTEL_VALVE_CLOSED,
    PREFS_HOTEL_DEAD_BODY_IN_CLOSET,
    PREFS_HOTEL_SIGNS_USED,
    PREFS_HOTEL_BLOOD_SHEETS_USED,
    PREFS_HOTEL_CLEAN_SHEETS_USED,
    PREFS_HOTEL_DEAD_BODY_USED,
    PREFS_HOTEL_FUSES_USED,
    PREFS_HOTEL_LAUNDRY_KEYS_USED,
    PREFS_HOTEL_LAUNDRY_DOOR_OPENED,
    PREFS_HOTEL_LAUNDRY_CAR_SHOWN,
    PREFS_HOTEL_CAMERA_DISABLED,
    PREFS_HOTEL_NEXT_ROOM_SIGN_YES,
    PREFS_HOTEL_NEXT_ROOM_SIGN_NO,
    PREFS_HOTEL_ROOM_SIGN_YES,
    PREFS_HOTEL_ROOM_SIGN_NO,
    PREFS_HOTEL_DEAD_BODY_THROWN_WINDOW,
    PREFS_HOTEL_CABLE_CUT_NUMBER,
    PREFS_HOTEL_CABLE_MULTIPLEXOR_NUMBER,
    PREFS_HOTEL_CCTVBOX_OPENED,
    PREFS_HOTEL_PASSAGE_RETURN_STAGE,
    PREFS_HOTEL_CCTVBOX_OPENED_WARN,
    PREFS_HOTEL_TANK_CAP_IN_FLOOR,
    PREFS_HOTEL_DEAD_BODY_DUMPSTER,
    PREFS_HOTEL_DEAD_BODY_CAR,
    PREFS_HOTEL_DEAD_BODY_STAIRS,
    PREFS_HOTEL_DEAD_BODY_VAULT,
    PREFS_HOTEL_DEAD_BODY_IN_TRASH,
    PREFS_HOTEL_DEAD_BODY_IN_LAUNDRY,
    PREFS_HOTEL_DEAD_BODY_IN_TANK,
    PREFS_HOTEL_DEAD_BODY_PROCESSED,
    PREFS_HOTEL_TRASH_DUCT_OPENED,
    PREFS_HOTEL_LAUNDRY_DUCT_OPENED,
    PREFS_HOTEL_VAULT_OPENED,
    PREFS_HOTEL_LAUNDRY_TAP_ON,
    PREFS_HOTEL_TRASH_SWITCH_ON,
    PREFS_HOTEL_BLOOD_SHEETS_LAUNDRY,
    PREFS_HOTEL_BLOOD_SHEETS_TRASH,
    PREFS_HOTEL_BLOOD_SHEETS_PROCESSED,
    PREFS_HOTEL_SIGNS_PLACED_BACK,
    PREFS_HOTEL_LOST_KEY,
    PREFS_HOTEL_LOST,
    PREFS_HOTEL_SUCCESS,
};

}  // namespace missions::hotel
