// The facts the Train mission keeps in its saved state, each under its named key. The values are spelt as saved
// games know them, slips included.
// Where two names share one value they are one fact; rooms use either.
#pragma once

#include <array>
#include <string_view>

namespace missions::train {

// Fixes the text under which each Train fact is stored, so that rooms and hints refer to the same
// entry. TrainHints picks eleven of these keys and puts them in an order of its own, so the order
// here does not decide which hint comes next. STATE_KEYS repeats the whole list, and a new key
// belongs in both places. A changed value no longer finds what an older saved game stored under
// the former text.
inline constexpr std::string_view PREFS_TRAIN_DEAD_BODY_IN_CABIN_SLEEP = "trainDeadBodyInCabinSleep";
inline constexpr std::string_view PREFS_TRAIN_BATHROOM_DOOR_STATE = "trainBathroomDoorState";
inline constexpr std::string_view PREFS_TRAIN_CABINET_STATE_OPENED = "trainCabinetStateOpened";
// This fact is a hint step; the similar trainDeadBodyInCabinSleep above is a separate entry and
// does not count as one.
inline constexpr std::string_view PREFS_TRAIN_DEAD_BODY_IN_CABIN = "trainDeadBodyInCabin";
// Not the fact that the train has stopped: that is trainStopped, which the hints use.
inline constexpr std::string_view PREFS_TRAIN_SHOW_WARNING_TRAIN_STOP = "trainShowWarningTrainStop";
inline constexpr std::string_view PREFS_TRAIN_DEAD_BODY_WITH_ROPE = "trainDeadBodyWithRope";
// The text says PickedUp where the constant says ROPED_UP. The hints wait for this key, not for
// trainDeadBodyWithRope.
inline constexpr std::string_view PREFS_TRAIN_DEAD_BODY_ROPED_UP = "trainDeadBodyPickedUp";
inline constexpr std::string_view PREFS_TRAIN_STOPPED = "trainStopped";
inline constexpr std::string_view PREFS_TRAIN_DRIVER_SHOUT_ONCE = "trainDriverShoutOnce";
// The flood is a hint step of its own; having talked about it is stored separately in
// trainToiletFloodedTalked and is not on the hint list.
inline constexpr std::string_view PREFS_TRAIN_TOILET_FLOODED = "trainToiletFlooded";
inline constexpr std::string_view PREFS_TRAIN_AC_BROKEN = "trainACBroken";
inline constexpr std::string_view PREFS_TRAIN_TOILET_FLOODED_TALKED = "trainToiletFloodedTalked";
// For the air conditioning it is the talk that counts as a hint step, not trainACBroken. The
// passenger's talk below is a third, separate fact.
inline constexpr std::string_view PREFS_TRAIN_AC_BROKEN_TALKED = "trainACBrokenTalked";
inline constexpr std::string_view PREFS_TRAIN_AC_BROKEN_TALKED_PASSENGER = "trainACBrokenTalkedPassenger";
inline constexpr std::string_view PREFS_TRAIN_CABIN_MAN_BOOK_TALKED = "trainCabinManBookTalked";
inline constexpr std::string_view PREFS_TRAIN_WOMAN_BOOK_TALKED = "trainWomanBookTalked";
// The hint list places this after the talk about the air conditioning and before the restaurant
// book.
inline constexpr std::string_view PREFS_TRAIN_WOMAN_ASLEEP = "trainWomanAsleep";
inline constexpr std::string_view PREFS_TRAIN_WOMAN_TALKED_ONCE = "trainWomanTalkedOnce";
inline constexpr std::string_view PREFS_TRAIN_SITTING_PASSENGER_TALKED_ONCE = "trainSittingPassengerTalkedOnce";
// The matching key for giving the pills back is trainPillsReturned, without the word Sleeping.
inline constexpr std::string_view PREFS_TRAIN_SLEEPING_PILLS_USED = "trainSleepingPillsUsed";
inline constexpr std::string_view PREFS_TRAIN_PILLOW_USED = "trainPillowUsed";
inline constexpr std::string_view PREFS_TRAIN_GAP_USED = "trainGapUsed";
inline constexpr std::string_view PREFS_TRAIN_BLANKET_USED = "trainBlanketUsed";
// The last entry of the hint list, so it is offered only when every earlier step has been earned.
inline constexpr std::string_view PREFS_TRAIN_BLOOD_CLEANED = "trainBloodCleaned";
// The crew's drawer and the cabin's drawer are remembered apart, though TrainItems has the single
// name Drawer for both.
inline constexpr std::string_view PREFS_TRAIN_DRAWER_CREW_OPENED = "trainDrawerCrewOpened";
inline constexpr std::string_view PREFS_TRAIN_DRAWER_CABIN_OPENED = "trainDrawerCabinOpened";
inline constexpr std::string_view PREFS_TRAIN_WATER_TURNED_ON = "trainWaterTurnedOn";
inline constexpr std::string_view PREFS_TRAIN_WINDOW_OPENED = "trainWindowOpened";
inline constexpr std::string_view PREFS_TRAIN_CINEMATIC_MOVE = "trainCinematicMove";
// The constant mentions the cargo but the text does not. This is the throw that counts as a hint
// step; the window and roof facts do not.
inline constexpr std::string_view PREFS_TRAIN_CARGO_BODY_THROWN_RIVER = "trainBodyThrownRiver";
inline constexpr std::string_view PREFS_TRAIN_CARGO_BODY_THROWN_WINDOW = "trainBodyThrownWindow";
// Same text as the window key above, so setting either sets both. STATE_KEYS lists both names, so
// its 78 entries hold 77 different texts, and work done once per entry meets trainBodyThrownWindow
// twice.
inline constexpr std::string_view PREFS_TRAIN_CARGO_BODY_THROWN_ROOF = "trainBodyThrownWindow";
// Carries no train prefix; the Snow mission's success key has the same text.
inline constexpr std::string_view PREFS_TRAIN_SUCCESS = "success";
inline constexpr std::string_view PREFS_TRAIN_LOST = "trainLost";
// Begins with the whole text of trainLost, so the two are told apart only by comparing complete
// keys.
inline constexpr std::string_view PREFS_TRAIN_LOST_KEY = "trainLostKey";
// The text omits the In that the constant has.
inline constexpr std::string_view PREFS_TRAIN_FIRST_TIME_IN_BATHROOM_CORPSE = "trainFirstTimeBathroomCorpse";
inline constexpr std::string_view PREFS_TRAIN_CORPSE_BATH_WARNING_SHOWN = "trainCorpseBathWarningShown";
inline constexpr std::string_view PREFS_TRAIN_END_OF_MISSION_MGE_SHOWN = "trainEndOfMissionMgeShown";
// Four separate music facts start here, so marking one kind as played leaves the other three
// unmarked.
inline constexpr std::string_view PREFS_TRAIN_ACTION_MUSIC_PLAYED = "trainActionMusicPlayed";
inline constexpr std::string_view PREFS_TRAIN_SUSPENSE_MUSIC_PLAYED = "trainSuspenseMusicPlayed";
inline constexpr std::string_view PREFS_TRAIN_SUCCESS_MUSIC_PLAYED = "trainSuccessMusicPlayed";
inline constexpr std::string_view PREFS_TRAIN_EVENT_MUSIC_PLAYED = "trainEventMusicPlayed";
inline constexpr std::string_view PREFS_TRAIN_PAPER_TOILET_ONE_USED = "trainPaperToiletOneUsed";
// The first entry of the hint list, although it stands between the two toilet paper keys here.
inline constexpr std::string_view PREFS_TRAIN_TOILET_BODY_DISCOVERED = "trainToiletBodyDiscovered";
inline constexpr std::string_view PREFS_TRAIN_PAPER_TOILET_TWO_USED = "trainPaperToiletTwoUsed";
inline constexpr std::string_view PREFS_TRAIN_BLEACH_USED = "trainBleachUsed";
inline constexpr std::string_view PREFS_TRAIN_OUT_OF_ORDER_USED = "trainOutOfOrderUsed";
// A different fact from trainCargoKeyUsed below; the driver's door and the cargo door likewise
// have an entry each.
inline constexpr std::string_view PREFS_TRAIN_KEY_USED = "trainKeyUsed";
inline constexpr std::string_view PREFS_TRAIN_DRIVER_DOOR_OPENED = "trainDriverDoorOpened";
inline constexpr std::string_view PREFS_TRAIN_CARGO_DOOR_OPENED = "trainCargoDoorOpened";
inline constexpr std::string_view PREFS_TRAIN_CARGO_KEY_USED = "trainCargoKeyUsed";
inline constexpr std::string_view PREFS_TRAIN_PEN_USED = "trainPenUsed";
inline constexpr std::string_view PREFS_TRAIN_MANIFEST_USED = "trainManifestUsed";
inline constexpr std::string_view PREFS_TRAIN_CHALK_USED = "trainChalkUsed";
inline constexpr std::string_view PREFS_TRAIN_CLOTH_USED = "trainClothUsed";
inline constexpr std::string_view PREFS_TRAIN_CLIP_USED = "trainClipUsed";
// Records use, not possession: the hint for this book waits for its picked-item key instead.
inline constexpr std::string_view PREFS_TRAIN_BOOK_RESTAURANT_USED = "trainBookRestaurantUsed";
inline constexpr std::string_view PREFS_TRAIN_ROPE_USED = "trainRopeUsed";
inline constexpr std::string_view PREFS_TRAIN_BAGGAGE_USED = "trainBaggageUsed";
// A hint step, unlike trainBaggageUsed above. The item it concerns is spelt CabinBaggage, with the
// words the other way round.
inline constexpr std::string_view PREFS_TRAIN_BAGGAGE_CABIN_USED = "trainBaggageCabinUsed";
// The hints do not look at this key; they follow the picked-up ticket and then the key 217, which
// the right seat earns.
inline constexpr std::string_view PREFS_TRAIN_TICKET_MODIFIED_USED = "trainTicketModifiedUsed";
inline constexpr std::string_view PREFS_TRAIN_VODKA_ONE_USED = "trainVodkaOneUsed";
// Goes with the item VodkaTwo; its neighbour trainVodkaOneUsed has no item named VodkaOne beside
// it.
inline constexpr std::string_view PREFS_TRAIN_VODKA_TWO_USED = "trainVodkaTwoUsed";
inline constexpr std::string_view PREFS_TRAIN_VODKAS_DRANK = "trainVodkasDrank";
// The constant says SHOUTS, the text Shout.
inline constexpr std::string_view PREFS_TRAIN_SHOUTS_ONCE_TICKET = "trainShoutOnceTicket";
// The hints wait for the body being in the tube; whether it is roped there is the separate fact
// below.
inline constexpr std::string_view PREFS_TRAIN_BODY_IN_TUBE = "trainBodyInTube";
inline constexpr std::string_view PREFS_TRAIN_BODY_IN_TUBE_ROPED = "trainBodyInTubeRoped";
// Constant and text order their words differently here and in the timetable key below: the stored
// text ends in Clicked.
inline constexpr std::string_view PREFS_TRAIN_CLICKED_MAP = "trainMapClicked";
inline constexpr std::string_view PREFS_TRAIN_CLICKED_TIMETABLE = "trainTimetableClicked";
// The seven keys from here to the seats book end in Returned. The gap, pills, manifest, bleach and
// cloth each have a Used key above as a second, independent fact, so clearing one does not clear
// the other.
inline constexpr std::string_view PREFS_TRAIN_GAP_RETURNED = "trainGapReturned";
inline constexpr std::string_view PREFS_TRAIN_PILLS_RETURNED = "trainPillsReturned";
inline constexpr std::string_view PREFS_TRAIN_MANIFEST_RETURNED = "trainManifestReturned";
inline constexpr std::string_view PREFS_TRAIN_BLEACH_RETURNED = "trainBleachReturned";
inline constexpr std::string_view PREFS_TRAIN_CLOTH_RETURNED = "trainClothReturned";
// The words are reversed against the item name BookCabin, and the seats book below does the same.
// Neither of these two books has a Used key here, while the restaurant book has a Used key and no
// Returned one.
inline constexpr std::string_view PREFS_TRAIN_CABIN_BOOK_RETURNED = "trainCabinBookReturned";
inline constexpr std::string_view PREFS_TRAIN_SEATS_BOOK_RETURNED = "trainSeatsBookReturned";
inline constexpr std::string_view PREFS_TRAIN_SHOW_WOMAN_WARNING = "trainShowWomanWarning";
// The last key in both the constants and STATE_KEYS; a key added after it also needs the array
// size of 78 raised, or the extra entry will not compile.
inline constexpr std::string_view PREFS_TRAIN_WOMAN_DRUNK_TIMES = "trainWomanDrunkTimes";

// Every key above, in this order.
inline constexpr std::array<std::string_view, 78> STATE_KEYS = {
    PREFS_TRAIN_DEAD_BODY_IN_CABIN_SLEEP,
    PREFS_TRAIN_BATHROOM_DOOR_STATE,
    PREFS_TRAIN_CABINET_STATE_OPENED,
    PREFS_TRAIN_DEAD_BODY_IN_CABIN,
    PREFS_TRAIN_SHOW_WARNING_TRAIN_STOP,
    PREFS_TRAIN_DEAD_BODY_WITH_ROPE,
    PREFS_TRAIN_DEAD_BODY_ROPED_UP,
    PREFS_TRAIN_STOPPED,
    PREFS_TRAIN_DRIVER_SHOUT_ONCE,
    PREFS_TRAIN_TOILET_FLOODED,
    PREFS_TRAIN_AC_BROKEN,
    PREFS_TRAIN_TOILET_FLOODED_TALKED,
    PREFS_TRAIN_AC_BROKEN_TALKED,
    PREFS_TRAIN_AC_BROKEN_TALKED_PASSENGER,
    PREFS_TRAIN_CABIN_MAN_BOOK_TALKED,
    PREFS_TRAIN_WOMAN_BOOK_TALKED,
    PREFS_TRAIN_WOMAN_ASLEEP,
    PREFS_TRAIN_WOMAN_TALKED_ONCE,
    PREFS_TRAIN_SITTING_PASSENGER_TALKED_ONCE,
    PREFS_TRAIN_SLEEPING_PILLS_USED,
    PREFS_TRAIN_PILLOW_USED,
    PREFS_TRAIN_GAP_USED,
    PREFS_TRAIN_BLANKET_USED,
    PREFS_TRAIN_BLOOD_CLEANED,
    PREFS_TRAIN_DRAWER_CREW_OPENED,
    PREFS_TRAIN_DRAWER_CABIN_OPENED,
    PREFS_TRAIN_WATER_TURNED_ON,
    PREFS_TRAIN_WINDOW_OPENED,
    PREFS_TRAIN_CINEMATIC_MOVE,
    PREFS_TRAIN_CARGO_BODY_THROWN_RIVER,
    PREFS_TRAIN_CARGO_BODY_THROWN_WINDOW,
    PREFS_TRAIN_CARGO_BODY_THROWN_ROOF,
    PREFS_TRAIN_SUCCESS,
    PREFS_TRAIN_LOST,
    PREFS_TRAIN_LOST_KEY,
    PREFS_TRAIN_FIRST_TIME_IN_BATHROOM_CORPSE,
    PREFS_TRAIN_CORPSE_BATH_WARNING_SHOWN,
    PREFS_TRAIN_END_OF_MISSION_MGE_SHOWN,
    PREFS_TRAIN_ACTION_MUSIC_PLAYED,
    PREFS_TRAIN_SUSPENSE_MUSIC_PLAYED,
    PREFS_TRAIN_SUCCESS_MUSIC_PLAYED,
    PREFS_TRAIN_EVENT_MUSIC_PLAYED,
    PREFS_TRAIN_PAPER_TOILET_ONE_USED,
    PREFS_TRAIN_TOILET_BODY_DISCOVERED,
    PREFS_TRAIN_PAPER_TOILET_TWO_USED,
    PREFS_TRAIN_BLEACH_USED,
    PREFS_TRAIN_OUT_OF_ORDER_USED,
    PREFS_TRAIN_KEY_USED,
    PREFS_TRAIN_DRIVER_DOOR_OPENED,
    PREFS_TRAIN_CARGO_DOOR_OPENED,
    PREFS_TRAIN_CARGO_KEY_USED,
    PREFS_TRAIN_PEN_USED,
    PREFS_TRAIN_MANIFEST_USED,
    PREFS_TRAIN_CHALK_USED,
    PREFS_TRAIN_CLOTH_USED,
    PREFS_TRAIN_CLIP_USED,
    PREFS_TRAIN_BOOK_RESTAURANT_USED,
    PREFS_TRAIN_ROPE_USED,
    PREFS_TRAIN_BAGGAGE_USED,
    PREFS_TRAIN_BAGGAGE_CABIN_USED,
    PREFS_TRAIN_TICKET_MODIFIED_USED,
    PREFS_TRAIN_VODKA_ONE_USED,
    PREFS_TRAIN_VODKA_TWO_USED,
    PREFS_TRAIN_VODKAS_DRANK,
    PREFS_TRAIN_SHOUTS_ONCE_TICKET,
    PREFS_TRAIN_BODY_IN_TUBE,
    PREFS_TRAIN_BODY_IN_TUBE_ROPED,
    PREFS_TRAIN_CLICKED_MAP,
    PREFS_TRAIN_CLICKED_TIMETABLE,
    PREFS_TRAIN_GAP_RETURNED,
    PREFS_TRAIN_PILLS_RETURNED,
    PREFS_TRAIN_MANIFEST_RETURNED,
    PREFS_TRAIN_BLEACH_RETURNED,
    PREFS_TRAIN_CLOTH_RETURNED,
    PREFS_TRAIN_CABIN_BOOK_RETURNED,
    PREFS_TRAIN_SEATS_BOOK_RETURNED,
    PREFS_TRAIN_SHOW_WOMAN_WARNING,
    PREFS_TRAIN_WOMAN_DRUNK_TIMES,
};

}  // namespace missions::train
