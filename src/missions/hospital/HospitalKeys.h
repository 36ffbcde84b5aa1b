// The facts the Hospital mission keeps in its saved state, each under its named key. The values are spelt as saved
// games know them, slips included.
// Where two names share one value they are one fact; rooms use either.
#pragma once

#include <array>
#include <string_view>

namespace missions::hospital {

// The value on the right is what the saved state is looked up by. Renaming a constant changes
// nothing for saved games, but changing a value leaves the old fact unread under its old spelling.
// A new key also needs a row in STATE_KEYS and a higher count there, or work done over that list
// will pass it by.
inline constexpr std::string_view PREFS_HOSPITAL_SURGEON_TALKED_ONCE = "hospitalSurgeonTalkedOnce";
inline constexpr std::string_view PREFS_HOSPITAL_COUPLE_TALKED_ONCE = "hospitalCoupleTalkedOnce";
inline constexpr std::string_view PREFS_HOSPITAL_DRINKER_CAP_USED = "hospitalDrinkerCapUsed";
// Used and placed are two separate facts about the coin; setting one does not set the other.
inline constexpr std::string_view PREFS_HOSPITAL_COIN_USED = "hospitalCoinUsed";
inline constexpr std::string_view PREFS_HOSPITAL_COIN_PLACED = "hospitalCoinPlaced";
inline constexpr std::string_view PREFS_HOSPITAL_CHOCOLATE_USED = "hospitalChocolateUsed";
// Same value as the chocolate key above, so the two names read and write one fact: once the
// chocolate is marked used, a test of this name is true as well, and clearing either clears both.
// The value therefore stands twice in STATE_KEYS, and code that walks that list meets it two
// times.
inline constexpr std::string_view PREFS_HOSPITAL_KEY_USED = "hospitalChocolateUsed";
inline constexpr std::string_view PREFS_HOSPITAL_CARDS_USED = "hospitalCardsUsed";
// Shares its value with the cards key in the same way. With this pair and the chocolate pair, the
// 66 entries of STATE_KEYS name 64 different facts, so the length of the list is not a count of
// facts.
inline constexpr std::string_view PREFS_HOSPITAL_DESK_OPENER_USED = "hospitalCardsUsed";
inline constexpr std::string_view PREFS_HOSPITAL_SPANNER_USED = "hospitalSpannerUsed";
inline constexpr std::string_view PREFS_HOSPITAL_TAPE_USED = "hospitalTapeUsed";
inline constexpr std::string_view PREFS_HOSPITAL_BANDAGE_USED = "hospitalBandageUsed";
inline constexpr std::string_view PREFS_HOSPITAL_PHILLIPS_USED = "hospitalPhillipsUsed";
// Seventh in the hints table, followed there by the mortuary key and then the storage key. Those
// three are separate facts, and the pager passes over each one as it is earned.
inline constexpr std::string_view PREFS_HOSPITAL_DEAD_BODY_USED = "hospitalDeadBodyUsed";
inline constexpr std::string_view PREFS_HOSPITAL_DEAD_BODY_IN_MORTUARY = "hospitalDeadBodyInMortuary";
inline constexpr std::string_view PREFS_HOSPITAL_OPERATING_SAW_USED = "hospitalOperatingSawUsed";
// UV is in capitals inside the value too. Keys are plain strings that differ by case, so code that
// builds or types one by hand must keep this spelling.
inline constexpr std::string_view PREFS_HOSPITAL_UV_LAMP_USED = "hospitalUVLampUsed";
inline constexpr std::string_view PREFS_HOSPITAL_CERT_RED_101_USED = "hospitalCertRed101Used";
inline constexpr std::string_view PREFS_HOSPITAL_CERT_GREEN_101_USED = "hospitalCertGreen101Used";
// Apart from the key above it, which lacks Return; the two can be set and cleared independently.
inline constexpr std::string_view PREFS_HOSPITAL_RETURN_CERT_GREEN_101_USED = "hospitalReturnCertGreen101Used";
// The two numbers of the name run together in the value: 102 and 1 become 1021, and 102 and 2
// become 1022 in the next key. The green pair below is formed the same way.
inline constexpr std::string_view PREFS_HOSPITAL_CERT_RED_102_1_USED = "hospitalCertRed1021Used";
inline constexpr std::string_view PREFS_HOSPITAL_CERT_RED_102_2_USED = "hospitalCertRed1022Used";
inline constexpr std::string_view PREFS_HOSPITAL_CERT_GREEN_102_1_USED = "hospitalCertGreen1021Used";
inline constexpr std::string_view PREFS_HOSPITAL_CERT_GREEN_102_2_USED = "hospitalCertGreen1022Used";
inline constexpr std::string_view PREFS_HOSPITAL_CRASH = "hospitalCrash";
// The constant and its value are spelt differently, so a search for the saved text does not find
// the uses of the constant, nor the other way round.
inline constexpr std::string_view PREFS_HOSPITAL_PICKED_CHOLOLATES = "hospitalPickedChocolates";
// Distracted, gone and dead are three independent facts about the secretary. The hints table uses
// two of them, this one as its first entry and gone as its fourth.
inline constexpr std::string_view PREFS_HOSPITAL_SECRETARY_DISTRACTED = "hospitalSecretaryDistracted";
inline constexpr std::string_view PREFS_HOSPITAL_SECRETARY_GONE = "hospitalSecretaryGone";
inline constexpr std::string_view PREFS_HOSPITAL_SECRETARY_TALKED_ONCE = "hospitalSecretaryTalkedOnce";
inline constexpr std::string_view PREFS_HOSPITAL_SECRETARY_DEAD = "hospitalSecretaryDead";
inline constexpr std::string_view PREFS_HOSPITAL_DEAD_BODY_STORAGE = "hospitalDeadBodyStorage";
inline constexpr std::string_view PREFS_HOSPITAL_DEAD_BODY_STRETCHER = "hospitalDeadBodyStretcher";
inline constexpr std::string_view PREFS_HOSPITAL_DRINKER_OPENED = "hospitalDrinkerOpened";
inline constexpr std::string_view PREFS_HOSPITAL_DESK_DOOR_OPENED = "hospitalDeskDoorOpened";
// The value has no Door in it, unlike the desk door and morgue door keys, so it cannot be derived
// from the name of the constant.
inline constexpr std::string_view PREFS_HOSPITAL_SURGERY_DOOR_OPENED = "hospitalSurgeryOpened";
inline constexpr std::string_view PREFS_HOSPITAL_CLOSET_OPENED = "hospitalClosetOpened";
// Its own fact beside the plain closet key, matching the two closet items that the vocabulary
// keeps apart.
inline constexpr std::string_view PREFS_HOSPITAL_CLOSET_102_OPENED = "hospitalCloset102Opened";
inline constexpr std::string_view PREFS_HOSPITAL_CARDIAC_MONITOR_ON = "hospitalCardiacMonitorOn";
inline constexpr std::string_view PREFS_HOSPITAL_SIGN_TURNED = "hospitalSignTurned";
inline constexpr std::string_view PREFS_HOSPITAL_CRASHER_KILLED = "hospitalCrasherKilled";
inline constexpr std::string_view PREFS_HOSPITAL_COUPLE_KILLED = "hospitalCoupleKilled";
inline constexpr std::string_view PREFS_HOSPITAL_DOCTOR_KILLED = "hospitalDoctorKilled";
inline constexpr std::string_view PREFS_HOSPITAL_DESK_LIGHTS_OFF = "hospitalDeskLightsOff";
inline constexpr std::string_view PREFS_HOSPITAL_DRAWER_OPEN = "hospitalDrawerOpen";
inline constexpr std::string_view PREFS_HOSPITAL_CHOCOLATES_OPENED = "hospitalChocolatesOpened";
inline constexpr std::string_view PREFS_HOSPITAL_GRILL_OPENED = "hospitalGrillOpened";
inline constexpr std::string_view PREFS_HOSPITAL_PLUG_ON = "hospitalPlugOn";
inline constexpr std::string_view PREFS_HOSPITAL_MORGUE_DOOR_OPENED = "hospitalMorgueDoorOpened";
inline constexpr std::string_view PREFS_HOSPITAL_STORAGE_OPENED = "hospitalStorageOpened";
inline constexpr std::string_view PREFS_HOSPITAL_CERTIFICATE_IN_SHREDDER = "hospitalCertificateInShredder";
inline constexpr std::string_view PREFS_HOSPITAL_SYSTEM_LOGGED_IN = "hospitalSystemLoggedIn";
inline constexpr std::string_view PREFS_HOSPITAL_SYSTEM_PRINTED_RELEASE = "hospitalSystemPrintedRelease";
// The constant ends in DEATH and the value in Dead; the saved spelling is the one that counts.
inline constexpr std::string_view PREFS_HOSPITAL_SYSTEM_PRINTED_DEATH = "hospitalSystemPrintedDead";
inline constexpr std::string_view PREFS_HOSPITAL_SYSTEM_SELECTED_PATIENT = "hospitalSystemSelectedPatient";
// Red and green are stored as separate keys for each of the three names, six in all, and not as
// one key with a colour in it. Nothing at this level stops both colours being set for the same
// person, so code that changes a colour has to deal with the other key itself.
inline constexpr std::string_view PREFS_HOSPITAL_NASH_RED = "hospitalNashRed";
inline constexpr std::string_view PREFS_HOSPITAL_SIRKO_GREEN = "hospitalSirkoGreen";
// Stands among the colour keys but is not one of them: it is the sixth entry of the hints table.
inline constexpr std::string_view PREFS_HOSPITAL_SIRKO_LEFT = "hospitalSirkoLeft";
inline constexpr std::string_view PREFS_HOSPITAL_SIRKO_RED = "hospitalSirkoRed";
inline constexpr std::string_view PREFS_HOSPITAL_ROMAN_GREEN = "hospitalRomanGreen";
inline constexpr std::string_view PREFS_HOSPITAL_ROMAN_RED = "hospitalRomanRed";
inline constexpr std::string_view PREFS_HOSPITAL_NASH_GREEN = "hospitalNashGreen";
inline constexpr std::string_view PREFS_HOSPITAL_INTRANET_DIRECT_UV = "hospitalIntranetDirectUV";
inline constexpr std::string_view PREFS_HOSPITAL_LOST_KEY = "hospitalLostKey";
inline constexpr std::string_view PREFS_HOSPITAL_LOST = "hospitalLost";
// The one value here without the hospital prefix, so code that picks this mission's keys by prefix
// would miss it; STATE_KEYS does include it.
inline constexpr std::string_view PREFS_HOSPITAL_SUCCESS = "success";
// Its place at the end says nothing about when it is earned: the pager takes its order from the
// hints table, where this key is third.
inline constexpr std::string_view PREFS_HOSPITAL_OFFICE_ACCESSED = "hospitalOfficeAccessed";

// Every key above, in this order.
inline constexpr std::array<std::string_view, 66> STATE_KEYS = {
    PREFS_HOSPITAL_SURGEON_TALKED_ONCE,
    PREFS_HOSPITAL_COUPLE_TALKED_ONCE,
    PREFS_HOSPITAL_DRINKER_CAP_USED,
    PREFS_HOSPITAL_COIN_USED,
    PREFS_HOSPITAL_COIN_PLACED,
    PREFS_HOSPITAL_CHOCOLATE_USED,
    PREFS_HOSPITAL_KEY_USED,
    PREFS_HOSPITAL_CARDS_USED,
    PREFS_HOSPITAL_DESK_OPENER_USED,
    PREFS_HOSPITAL_SPANNER_USED,
    PREFS_HOSPITAL_TAPE_USED,
    PREFS_HOSPITAL_BANDAGE_USED,
    PREFS_HOSPITAL_PHILLIPS_USED,
    PREFS_HOSPITAL_DEAD_BODY_USED,
    PREFS_HOSPITAL_DEAD_BODY_IN_MORTUARY,
    PREFS_HOSPITAL_OPERATING_SAW_USED,
    PREFS_HOSPITAL_UV_LAMP_USED,
    PREFS_HOSPITAL_CERT_RED_101_USED,
    PREFS_HOSPITAL_CERT_GREEN_101_USED,
    PREFS_HOSPITAL_RETURN_CERT_GREEN_101_USED,
    PREFS_HOSPITAL_CERT_RED_102_1_USED,
    PREFS_HOSPITAL_CERT_RED_102_2_USED,
    PREFS_HOSPITAL_CERT_GREEN_102_1_USED,
    PREFS_HOSPITAL_CERT_GREEN_102_2_USED,
    PREFS_HOSPITAL_CRASH,
    PREFS_HOSPITAL_PICKED_CHOLOLATES,
    PREFS_HOSPITAL_SECRETARY_DISTRACTED,
    PREFS_HOSPITAL_SECRETARY_GONE,
    PREFS_HOSPITAL_SECRETARY_TALKED_ONCE,
    PREFS_HOSPITAL_SECRETARY_DEAD,
    PREFS_HOSPITAL_DEAD_BODY_STORAGE,
    PREFS_HOSPITAL_DEAD_BODY_STRETCHER,
    PREFS_HOSPITAL_DRINKER_OPENED,
    PREFS_HOSPITAL_DESK_DOOR_OPENED,
    PREFS_HOSPITAL_SURGERY_DOOR_OPENED,
    PREFS_HOSPITAL_CLOSET_OPENED,
    PREFS_HOSPITAL_CLOSET_102_OPENED,
    PREFS_HOSPITAL_CARDIAC_MONITOR_ON,
    PREFS_HOSPITAL_SIGN_TURNED,
    PREFS_HOSPITAL_CRASHER_KILLED,
    PREFS_HOSPITAL_COUPLE_KILLED,
    PREFS_HOSPITAL_DOCTOR_KILLED,
    PREFS_HOSPITAL_DESK_LIGHTS_OFF,
    PREFS_HOSPITAL_DRAWER_OPEN,
    PREFS_HOSPITAL_CHOCOLATES_OPENED,
    PREFS_HOSPITAL_GRILL_OPENED,
    PREFS_HOSPITAL_PLUG_ON,
    PREFS_HOSPITAL_MORGUE_DOOR_OPENED,
    PREFS_HOSPITAL_STORAGE_OPENED,
    PREFS_HOSPITAL_CERTIFICATE_IN_SHREDDER,
    PREFS_HOSPITAL_SYSTEM_LOGGED_IN,
    PREFS_HOSPITAL_SYSTEM_PRINTED_RELEASE,
    PREFS_HOSPITAL_SYSTEM_PRINTED_DEATH,
    PREFS_HOSPITAL_SYSTEM_SELECTED_PATIENT,
    PREFS_HOSPITAL_NASH_RED,
    PREFS_HOSPITAL_SIRKO_GREEN,
    PREFS_HOSPITAL_SIRKO_LEFT,
    PREFS_HOSPITAL_SIRKO_RED,
    PREFS_HOSPITAL_ROMAN_GREEN,
    PREFS_HOSPITAL_ROMAN_RED,
    PREFS_HOSPITAL_NASH_GREEN,
    PREFS_HOSPITAL_INTRANET_DIRECT_UV,
    PREFS_HOSPITAL_LOST_KEY,
    PREFS_HOSPITAL_LOST,
    PREFS_HOSPITAL_SUCCESS,
    PREFS_HOSPITAL_OFFICE_ACCESSED,
};

}  // namespace missions::hospital
