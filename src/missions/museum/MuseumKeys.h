// The facts the Museum mission keeps in its saved state, each under its named key. The values are spelt as saved
// games know them, slips included.
// Where two names share one value they are one fact; rooms use either.
#pragma once

#include <array>
#include <string_view>

namespace missions::museum {

// A new key also needs an entry in STATE_KEYS and a larger count there, because the mission record
// takes its stateKeys from that array. Changing a value cuts the key off from what existing saves
// hold under the old spelling.
inline constexpr std::string_view PREFS_MUSEUM_JANITOR_BOSS_DISCOVERED = "museumJanitorBossDiscovered";
inline constexpr std::string_view PREFS_MUSEUM_SPEAR_RETURNED = "museumSpearReturned";
// Set by the recipe that dresses the embalmed body, and only after the trade of items has
// succeeded. The restart rule leaves it set even when it gives the clothes back.
inline constexpr std::string_view PREFS_MUSEUM_CAVEMAN_CLOTHES_USED = "museumCavemanClothesUsed";
inline constexpr std::string_view PREFS_MUSEUM_WIG_USED = "museumWigUsed";
inline constexpr std::string_view PREFS_MUSEUM_SPEAR_USED = "museumSpearUsed";
inline constexpr std::string_view PREFS_MUSEUM_SECURITY_CARD_MASTER_USED = "museumSecurityCardMasterUsed";
inline constexpr std::string_view PREFS_MUSEUM_VENDING_MACHINE_THOUGHT = "museumVendingMachineThought";
inline constexpr std::string_view PREFS_MUSEUM_PICKED_UP_MAMELUKE = "museumPickedUpMameluke";
inline constexpr std::string_view PREFS_MUSEUM_CLOTHES_WARN = "museumClothesWarn";
// The report reads this fact by its literal value, as it does the thermal box, office door and
// embalmment door, so those four spellings must change in both places together.
inline constexpr std::string_view PREFS_MUSEUM_STORE_ROOM_OPENED = "museumStoreRoomOpened";
// Cracked and opened are separate facts. Cracking is the fourth hint; a restart that takes the
// stolen card back clears both.
inline constexpr std::string_view PREFS_MUSEUM_SAFE_CRACKED = "museumSafeCracked";
inline constexpr std::string_view PREFS_MUSEUM_SAFE_OPENED = "museumSafeOpened";
inline constexpr std::string_view PREFS_MUSEUM_DRAWER_OPENED = "museumDrawerOpened";
// RestoreThermalValues sets this to false whenever it puts the breakers back on, which happens on
// every lost finish as well as on the second visit to a dark room.
inline constexpr std::string_view PREFS_MUSEUM_THERMAL_BOX_OPENED = "museumThermalBoxOpened";
// The value carries an extra "Thermal" that the constant's name lacks. This is the first hint of
// the list.
inline constexpr std::string_view PREFS_MUSEUM_TOOTH_USED = "museumThermalToothUsed";
inline constexpr std::string_view PREFS_MUSEUM_WATER_TURNED_ON = "museumWaterOn";
inline constexpr std::string_view PREFS_MUSEUM_MUSIC_EMBALMMENT = "museumMusicEmbalmment";
// The restart undoes this twice over: Clear resets the flag and RemoveProgressPref takes back the
// progress. It is the second hint, so both matter if the theft is to be played again.
inline constexpr std::string_view PREFS_MUSEUM_CARD_STOLEN = "museumCardStolen";
// Cleared along with the stolen card. The restart also removes the progress of
// "museumOfficeDoorOpenedHelp", a separate key that merely begins with this value.
inline constexpr std::string_view PREFS_MUSEUM_OFFICE_DOOR_OPENED = "museumOfficeDoorOpened";
inline constexpr std::string_view PREFS_MUSEUM_EMBALMMENT_DOOR_OPENED = "museumEmbalmmentDoorOpened";
inline constexpr std::string_view PREFS_MUSEUM_BODY_IN_TABLE = "museumBodyInTable";
inline constexpr std::string_view PREFS_MUSEUM_FOUND_BODY = "museumFoundBody";
inline constexpr std::string_view PREFS_MUSEUM_OFFICE_ENTERED = "museumOfficeEntered";
inline constexpr std::string_view PREFS_MUSEUM_CABLE_CONNECTED_BODY = "museumCableConnectedBody";
inline constexpr std::string_view PREFS_MUSEUM_GUARD_CARD_RETURNED = "museumGuardCardReturned";
inline constexpr std::string_view PREFS_MUSEUM_BODY_EMBALMED = "museumBodyEmbalmed";
inline constexpr std::string_view PREFS_MUSEUM_BODY_FORMOL = "museumBodyFormol";
inline constexpr std::string_view PREFS_MUSEUM_BODY_BLOOD_REMOVED = "museumBodyBloodRemoved";
inline constexpr std::string_view PREFS_MUSEUM_DRUM_BLOOD = "museumDrumBlood";
inline constexpr std::string_view PREFS_MUSEUM_DRUM_RED = "museumDrumRed";
inline constexpr std::string_view PREFS_MUSEUM_DRUM_FORMOL = "museumDrumFormol";
// The recipe that fills the empty drum with formol sets this to false once the trade has gone
// through.
inline constexpr std::string_view PREFS_MUSEUM_DRUM_EMPTY = "museumDrumEmpty";
inline constexpr std::string_view PREFS_MUSEUM_DRUM_TRANSPARENT = "museumDrumTransparent";
inline constexpr std::string_view PREFS_MUSEUM_DRUM_PLACED = "museumDrumPlaced";
// Set at the finish when the lost key is "mission.lost.6", the loss after which the restart loads
// the cavemen exhibit.
inline constexpr std::string_view PREFS_MUSEUM_SHOW_WARN_CARD = "museumShowWarnCard";
// The constant spells "TERMAL" and the value "Thermal", so a text search for one does not find the
// other.
inline constexpr std::string_view PREFS_MUSEUM_LOST_TERMAL_POWER_CUT = "museumLostThermalPowerCut";
// Holds text, not a yes or no: a value such as "mission.lost.4" that tells which loss occurred.
// RestartMuseumMission copies it before setting it to an empty string, since the later steps and
// the choice of room still depend on it.
inline constexpr std::string_view PREFS_MUSEUM_LOST_KEY = "museumLostKey";
// The finish rule hands this key to LoseTo with the main hall, and the restart clears it.
inline constexpr std::string_view PREFS_MUSEUM_LOST = "museumLost";
// The one value without the "museum" prefix. ProcessMuseumFinish tests it before anything else, so
// a win is taken even if a loss is recorded too, and the breakers are then left as they are.
inline constexpr std::string_view PREFS_MUSEUM_SUCCESS = "success";
inline constexpr std::string_view PREFS_MUSEUM_SECURITY_CARD_MASTER_IN_SAFE = "museumSecCardMasterInSafe";
inline constexpr std::string_view PREFS_MUSEUM_BOY_TALKED = "museumBoyTalked";
inline constexpr std::string_view PREFS_MUSEUM_BOY_TALKED_CHOCOLATE = "museumBoyTalkedChocolate";
inline constexpr std::string_view PREFS_MUSEUM_BOY_OFFERED_TOOTH = "museumBoyOfferedTooth";
inline constexpr std::string_view PREFS_MUSEUM_BOY_TALKED_ONCE = "museumBoyTalkedOnce";
inline constexpr std::string_view PREFS_MUSEUM_SYRINGE_USED = "museumSyringeUsed";
// Shares its value with PREFS_MUSEUM_SYRINGE_USED, so setting or clearing either changes both.
// STATE_KEYS lists both names and thus has 59 entries but 58 different strings; code that counts
// or sums over it meets this fact twice.
inline constexpr std::string_view PREFS_MUSEUM_FORMOL_USED = "museumSyringeUsed";
inline constexpr std::string_view PREFS_MUSEUM_SUPPLIES_SHELF_OPENED = "museumSuppliesShelfOpened";
inline constexpr std::string_view PREFS_MUSEUM_BODY_ORIFICES_CLOSED = "museumBodyOrificesClosed";
inline constexpr std::string_view PREFS_MUSEUM_NUTS_USED = "museumNutsUsed";
inline constexpr std::string_view PREFS_MUSEUM_AUTOCLAVE_OPENED = "museumAutoclaveOpened";
inline constexpr std::string_view PREFS_MUSEUM_AUTOCLAVE_DESC = "museumAutoclaveDesc";
inline constexpr std::string_view PREFS_MUSEUM_GAVE_CHOCOLATE = "museumGaveChocolate";
inline constexpr std::string_view PREFS_MUSEUM_GUARD_TALKED_ONCE = "museumGuardTalkedOnce";
inline constexpr std::string_view PREFS_MUSEUM_WOMAN_TALKED_ONCE = "museumWomanTalkedOnce";
inline constexpr std::string_view PREFS_MUSEUM_VENDING_MACHINE_ON = "museumVendingMachineOn";
// The last hint. A restart with this set clears it and gives DeadBodyDisguised back. After
// "mission.lost.8" that body, now held, is at once replaced by DeadBodyEmbalmed and
// CavemanClothes, so the order of the two steps matters.
inline constexpr std::string_view PREFS_MUSEUM_DEAD_BODY_STAGED = "museumDeadBodyStaged";
inline constexpr std::string_view PREFS_MUSEUM_WOMAN_DEAD = "museumWomanDead";
// Cleared on every restart, together with the removal of the club itself.
inline constexpr std::string_view PREFS_MUSEUM_CLUB_USED = "museumClubUsed";
inline constexpr std::string_view PREFS_MUSEUM_BODY_EMBALMED_SHOUT_HALL = "museumBodyEmbalmedShoutHall";

// Every key above, in this order.
inline constexpr std::array<std::string_view, 59> STATE_KEYS = {
    PREFS_MUSEUM_JANITOR_BOSS_DISCOVERED,
    PREFS_MUSEUM_SPEAR_RETURNED,
    PREFS_MUSEUM_CAVEMAN_CLOTHES_USED,
    PREFS_MUSEUM_WIG_USED,
    PREFS_MUSEUM_SPEAR_USED,
    PREFS_MUSEUM_SECURITY_CARD_MASTER_USED,
    PREFS_MUSEUM_VENDING_MACHINE_THOUGHT,
    PREFS_MUSEUM_PICKED_UP_MAMELUKE,
    PREFS_MUSEUM_CLOTHES_WARN,
    PREFS_MUSEUM_STORE_ROOM_OPENED,
    PREFS_MUSEUM_SAFE_CRACKED,
    PREFS_MUSEUM_SAFE_OPENED,
    PREFS_MUSEUM_DRAWER_OPENED,
    PREFS_MUSEUM_THERMAL_BOX_OPENED,
    PREFS_MUSEUM_TOOTH_USED,
    PREFS_MUSEUM_WATER_TURNED_ON,
    PREFS_MUSEUM_MUSIC_EMBALMMENT,
    PREFS_MUSEUM_CARD_STOLEN,
    PREFS_MUSEUM_OFFICE_DOOR_OPENED,
    PREFS_MUSEUM_EMBALMMENT_DOOR_OPENED,
    PREFS_MUSEUM_BODY_IN_TABLE,
    PREFS_MUSEUM_FOUND_BODY,
    PREFS_MUSEUM_OFFICE_ENTERED,
    PREFS_MUSEUM_CABLE_CONNECTED_BODY,
    PREFS_MUSEUM_GUARD_CARD_RETURNED,
    PREFS_MUSEUM_BODY_EMBALMED,
    PREFS_MUSEUM_BODY_FORMOL,
    PREFS_MUSEUM_BODY_BLOOD_REMOVED,
    PREFS_MUSEUM_DRUM_BLOOD,
    PREFS_MUSEUM_DRUM_RED,
    PREFS_MUSEUM_DRUM_FORMOL,
    PREFS_MUSEUM_DRUM_EMPTY,
    PREFS_MUSEUM_DRUM_TRANSPARENT,
    PREFS_MUSEUM_DRUM_PLACED,
    PREFS_MUSEUM_SHOW_WARN_CARD,
    PREFS_MUSEUM_LOST_TERMAL_POWER_CUT,
    PREFS_MUSEUM_LOST_KEY,
    PREFS_MUSEUM_LOST,
    PREFS_MUSEUM_SUCCESS,
    PREFS_MUSEUM_SECURITY_CARD_MASTER_IN_SAFE,
    PREFS_MUSEUM_BOY_TALKED,
    PREFS_MUSEUM_BOY_TALKED_CHOCOLATE,
    PREFS_MUSEUM_BOY_OFFERED_TOOTH,
    PREFS_MUSEUM_BOY_TALKED_ONCE,
    PREFS_MUSEUM_SYRINGE_USED,
    PREFS_MUSEUM_FORMOL_USED,
    PREFS_MUSEUM_SUPPLIES_SHELF_OPENED,
    PREFS_MUSEUM_BODY_ORIFICES_CLOSED,
    PREFS_MUSEUM_NUTS_USED,
    PREFS_MUSEUM_AUTOCLAVE_OPENED,
    PREFS_MUSEUM_AUTOCLAVE_DESC,
    PREFS_MUSEUM_GAVE_CHOCOLATE,
    PREFS_MUSEUM_GUARD_TALKED_ONCE,
    PREFS_MUSEUM_WOMAN_TALKED_ONCE,
    PREFS_MUSEUM_VENDING_MACHINE_ON,
    PREFS_MUSEUM_DEAD_BODY_STAGED,
    PREFS_MUSEUM_WOMAN_DEAD,
    PREFS_MUSEUM_CLUB_USED,
    PREFS_MUSEUM_BODY_EMBALMED_SHOUT_HALL,
};

}  // namespace missions::museum
