// The facts the House mission keeps in its saved state, each under its named key. The values are spelt as saved
// games know them, slips included.
#pragma once

#include <array>
#include <string_view>

namespace missions::house {

// The quoted text is what a saved game holds, so a constant may be renamed but a changed value
// would lose that fact from existing saves. A new key must also go into STATE_KEYS, whose size of
// 41 has to grow with it, or the extra entry fails to compile. Not every House key is here: the
// basement keeps houseBasementMusic to itself.
inline constexpr std::string_view PREFS_HOUSE_COMBINATION_1 = "houseCombination1";
inline constexpr std::string_view PREFS_HOUSE_COMBINATION_2 = "houseCombination2";
inline constexpr std::string_view PREFS_HOUSE_COMBINATION_3 = "houseCombination3";
inline constexpr std::string_view PREFS_HOUSE_COMBINATION_4 = "houseCombination4";
inline constexpr std::string_view PREFS_HOUSE_SAFE_CRACKED = "houseSafeCracked";
inline constexpr std::string_view PREFS_HOUSE_CLOSET_OPENED = "houseClosetOpened";
inline constexpr std::string_view PREFS_HOUSE_FRIDGE_OPENED = "houseFridgeOpened";
inline constexpr std::string_view PREFS_HOUSE_OVEN_OPENED = "houseOvenOpened";
// Follows the trunk both ways: one click opens it and sets this, the next closes it and clears
// this. The body can be put in only while it is set.
inline constexpr std::string_view PREFS_HOUSE_TRUNK_OPENED = "houseTrunkOpened";
inline constexpr std::string_view PREFS_HOUSE_COUNTER_OPENED = "houseCounterOpened";
inline constexpr std::string_view PREFS_HOUSE_BASEMENT_DOOR_OPENED = "houseBasementDoorOpened";
inline constexpr std::string_view PREFS_HOUSE_BACKYARD_DOOR_OPENED = "houseBackyardDoorOpened";
inline constexpr std::string_view PREFS_HOUSE_CARPET_OPENED = "houseCarpetOpened";
inline constexpr std::string_view PREFS_HOUSE_PAINTING_OPENED = "housePaintingOpened";
inline constexpr std::string_view PREFS_HOUSE_WOOD_OPENED = "houseWoodOpened";
inline constexpr std::string_view PREFS_HOUSE_DEAD_BODY_IN_WOOD = "houseDeadBodyInWood";
// Set together with PREFS_HOUSE_DEAD_BODY_USED, just before the garage loses the mission. This one
// tells where the body lies, and the trunk's picture is drawn from it.
inline constexpr std::string_view PREFS_HOUSE_DEAD_BODY_IN_TRUNK = "houseDeadBodyInTrunk";
inline constexpr std::string_view PREFS_HOUSE_DEAD_BODY_IN_CLOSET = "houseDeadBodyInCloset";
inline constexpr std::string_view PREFS_HOUSE_ELECTRIC_BOX_OPENED = "houseElectricBoxOpened";
// True while the cable lies in the box unconnected. The gloves set the next key and then clear
// this one, so the pair goes from true and false to false and true.
inline constexpr std::string_view PREFS_HOUSE_ELECTRIC_BOX_CABLE_NOT_CONNECTED = "houseElectricBoxCableNotConnected";
inline constexpr std::string_view PREFS_HOUSE_ELECTRIC_BOX_CABLE_CONNECTED = "houseElectricBoxCableConnected";
inline constexpr std::string_view PREFS_HOUSE_DEAD_BODY_USED = "houseDeadBodyUsed";
inline constexpr std::string_view PREFS_HOUSE_BLOOD_CLEANED = "houseBloodCleaned";
// Cleared when the toolbox is pushed back, so it tells where the toolbox is now, not whether it
// was ever moved.
inline constexpr std::string_view PREFS_HOUSE_TOOLBOX_MOVED = "houseToolboxMoved";
// Set by cutting the cable and cleared when the player enters the garage after the win with the
// cable in hand. The basement reads it too, and gives the cable back only while it is set.
inline constexpr std::string_view PREFS_HOUSE_GARAGE_LIGHTS_OFF = "houseGarageLightsOff";
inline constexpr std::string_view PREFS_HOUSE_PUMP_SWITCH_ON = "housePumpSwitchOn";
inline constexpr std::string_view PREFS_HOUSE_CHAIRS_MOVED = "houseChairsMoved";
inline constexpr std::string_view PREFS_HOUSE_POOL_EMPTY = "housePoolEmpty";
inline constexpr std::string_view PREFS_HOUSE_HOLE_DIGGED = "houseHoleDigged";
inline constexpr std::string_view PREFS_HOUSE_DEAD_BODY_BURIED = "houseDeadBodyBuried";
inline constexpr std::string_view PREFS_HOUSE_HOLE_DIGGED_COVERED = "houseHoleDiggedCovered";
inline constexpr std::string_view PREFS_HOUSE_HOLE_POOL_MADE = "houseHolePoolMade";
inline constexpr std::string_view PREFS_HOUSE_HOLE_POOL_FIXED = "houseHolePoolFixed";
// The last key in the hints' order: once it and those before it are earned, the list has nothing
// left to offer.
inline constexpr std::string_view PREFS_HOUSE_HOLE_POOL_FIXED_PAINTED = "houseHolePoolFixedPainted";
inline constexpr std::string_view PREFS_HOUSE_POOL_BODY_PLACED = "houseHolePoolBodyPlaced";
inline constexpr std::string_view PREFS_HOUSE_BOTTLE_USED = "houseBottleUsed";
inline constexpr std::string_view PREFS_HOUSE_CLICK_FRIDGE_ONCE = "houseFridgeOnce";
inline constexpr std::string_view PREFS_HOUSE_LOST_KEY = "houseLostKey";
inline constexpr std::string_view PREFS_HOUSE_LOST = "houseLost";
// The basement resumes or starts the jazz only if this is set.
inline constexpr std::string_view PREFS_HOUSE_JAZZ_ON = "houseJazzOn";
// The one value here without the house prefix.
inline constexpr std::string_view PREFS_HOUSE_SUCCESS = "success";

// Every key above, in this order.
inline constexpr std::array<std::string_view, 41> STATE_KEYS = {
    PREFS_HOUSE_COMBINATION_1,
    PREFS_HOUSE_COMBINATION_2,
    PREFS_HOUSE_COMBINATION_3,
    PREFS_HOUSE_COMBINATION_4,
    PREFS_HOUSE_SAFE_CRACKED,
    PREFS_HOUSE_CLOSET_OPENED,
    PREFS_HOUSE_FRIDGE_OPENED,
    PREFS_HOUSE_OVEN_OPENED,
    PREFS_HOUSE_TRUNK_OPENED,
    PREFS_HOUSE_COUNTER_OPENED,
    PREFS_HOUSE_BASEMENT_DOOR_OPENED,
    PREFS_HOUSE_BACKYARD_DOOR_OPENED,
    PREFS_HOUSE_CARPET_OPENED,
    PREFS_HOUSE_PAINTING_OPENED,
    PREFS_HOUSE_WOOD_OPENED,
    PREFS_HOUSE_DEAD_BODY_IN_WOOD,
    PREFS_HOUSE_DEAD_BODY_IN_TRUNK,
    PREFS_HOUSE_DEAD_BODY_IN_CLOSET,
    PREFS_HOUSE_ELECTRIC_BOX_OPENED,
    PREFS_HOUSE_ELECTRIC_BOX_CABLE_NOT_CONNECTED,
    PREFS_HOUSE_ELECTRIC_BOX_CABLE_CONNECTED,
    PREFS_HOUSE_DEAD_BODY_USED,
    PREFS_HOUSE_BLOOD_CLEANED,
    PREFS_HOUSE_TOOLBOX_MOVED,
    PREFS_HOUSE_GARAGE_LIGHTS_OFF,
    PREFS_HOUSE_PUMP_SWITCH_ON,
    PREFS_HOUSE_CHAIRS_MOVED,
    PREFS_HOUSE_POOL_EMPTY,
    PREFS_HOUSE_HOLE_DIGGED,
    PREFS_HOUSE_DEAD_BODY_BURIED,
    PREFS_HOUSE_HOLE_DIGGED_COVERED,
    PREFS_HOUSE_HOLE_POOL_MADE,
    PREFS_HOUSE_HOLE_POOL_FIXED,
    PREFS_HOUSE_HOLE_POOL_FIXED_PAINTED,
    PREFS_HOUSE_POOL_BODY_PLACED,
    PREFS_HOUSE_BOTTLE_USED,
    PREFS_HOUSE_CLICK_FRIDGE_ONCE,
    PREFS_HOUSE_LOST_KEY,
    PREFS_HOUSE_LOST,
    PREFS_HOUSE_JAZZ_ON,
    PREFS_HOUSE_SUCCESS,
};

}  // namespace missions::house
