// The facts the War mission keeps in its saved state, each under its named key. The values are spelt as saved
// games know them, slips included.
#pragma once

#include <array>
#include <string_view>

namespace missions::war {

// Names the entries through which the mission's rooms share progress: one room writes a key and
// another, or the same one on a later visit, reads it to decide what to show. Many are plain
// flags, but PREFS_WAR_LOST_KEY holds text. Some also stand in the hint list, where their order
// matters. STATE_KEYS repeats the keys as one array of 48, so a new key needs both an entry there
// and a larger size.
inline constexpr std::string_view PREFS_WAR_HELICOPTER_EXPLODED = "warHelicopterExploded";
// Hides the hose at the landing site. Unlike a flag that is set for good, it is cleared when the
// hose is picked up there.
inline constexpr std::string_view PREFS_WAR_HOSE_USED = "warHoseUsed";
inline constexpr std::string_view PREFS_WAR_MINES_NODE = "warMinesNode";
inline constexpr std::string_view PREFS_WAR_MINES_SOLVED = "warMinesSolved";
inline constexpr std::string_view PREFS_WAR_SPEAKER_USED = "warSpeakerUsed";
inline constexpr std::string_view PREFS_WAR_BATTERY_USED = "warBatteryUsed";
inline constexpr std::string_view PREFS_WAR_SPARK_PLUG_USED = "warSparkPlugUsed";
inline constexpr std::string_view PREFS_WAR_ROPE_USED = "warRopeUsed";
inline constexpr std::string_view PREFS_WAR_COIL_USED = "warCoilUsed";
inline constexpr std::string_view PREFS_WAR_SCREWDRIVER_USED = "warScrewdriverUsed";
inline constexpr std::string_view PREFS_WAR_JAR_USED = "warJarUsed";
inline constexpr std::string_view PREFS_WAR_PLIERS_USED = "warPliersUsed";
// Hides the bullets in the cabin. PickUpBullets does not read it; it tests
// PREFS_WAR_GUNPOWDER_USED instead.
inline constexpr std::string_view PREFS_WAR_BULLETS_USED = "warBulletsUsed";
// Keeps the body out of the cabin once it has been used, even though the player no longer holds
// it.
inline constexpr std::string_view PREFS_WAR_DEAD_BODY_USED = "warDeadBodyUsed";
inline constexpr std::string_view PREFS_WAR_PUZZLE_SHOUT = "warPuzzleShout";
// Decides where the helicopter's door leads: to the cabin when set, otherwise to the puzzle scene.
inline constexpr std::string_view PREFS_WAR_PUZZLE_SOLVED = "warPuzzleSolved";
inline constexpr std::string_view PREFS_WAR_MOVEMENTS = "warMovements";
inline constexpr std::string_view PREFS_WAR_BIKE_SEAT_OPENED = "warBikeSeatOpened";
// The value does not mention the bike, so a search of saved data for the constant's wording will
// miss it.
inline constexpr std::string_view PREFS_WAR_BIKE_FUEL_CAP_OPENED = "warFuelCapOpened";
inline constexpr std::string_view PREFS_WAR_TANK_FUEL_CAP_OPENED = "warTankCapOpened";
inline constexpr std::string_view PREFS_WAR_BIKE_HOSE_IN = "warBikeHoseIn";
inline constexpr std::string_view PREFS_WAR_ROCKS_IN_OVEN = "warRocksInOven";
inline constexpr std::string_view PREFS_WAR_DEAD_BODY_IN_OVEN = "warDeadBodyInOven";
inline constexpr std::string_view PREFS_WAR_FUEL_CAP_SHOUT = "warFuelCapShout";
// Follows the stove both ways: set on lighting, cleared on turning off. The torch can be lit only
// while it is set.
inline constexpr std::string_view PREFS_WAR_KITCHEN_ON = "warKitchenOn";
// The value has a capital P in the middle, unlike the item name Gunpowder.
inline constexpr std::string_view PREFS_WAR_GUNPOWDER_USED = "warGunPowderUsed";
inline constexpr std::string_view PREFS_WAR_CHAIN_STATE = "warChainState";
inline constexpr std::string_view PREFS_WAR_LOST_MINE_HELP = "warLostMineHelp";
inline constexpr std::string_view PREFS_WAR_LOST_MINE_HELP_SHOUT = "warLostMineHelpShout";
// Holds the text key of the reason for the loss, not a yes or no. The exploded helicopter stores
// "mission.lost.2" here.
inline constexpr std::string_view PREFS_WAR_LOST_KEY = "warLostKey";
// Brings the police and tape to the landing site. It is written together with PREFS_WAR_LOST_KEY,
// the text first.
inline constexpr std::string_view PREFS_WAR_LOST = "warLost";
// The one value in this list without the "war" prefix.
inline constexpr std::string_view PREFS_WAR_SUCCESS = "success";
// The last step in the hint order, straight after PREFS_WAR_DEAD_BODY_USED.
inline constexpr std::string_view PREFS_WAR_BELT_RUNNING = "warBeltRunning";
inline constexpr std::string_view PREFS_WAR_BELT_FIXED = "warBeltFixed";
inline constexpr std::string_view PREFS_WAR_NEEDLE_STATE = "warNeedleState";
inline constexpr std::string_view PREFS_WAR_BELT_POS = "warBeltPos";
inline constexpr std::string_view PREFS_WAR_OVEN_GAS_OPENED = "warOvenGasOpened";
// This or PREFS_WAR_OVEN_ON_HIGH is enough to keep the chimney smoke visible at the landing site.
inline constexpr std::string_view PREFS_WAR_OVEN_ON_LOW = "warOvenOnLow";
inline constexpr std::string_view PREFS_WAR_OVEN_ON_HIGH = "warOvenOnHigh";
// Here the letters are swapped in the constant, while the value is spelt normally. It marks that
// the landing site's opening music has been played.
inline constexpr std::string_view PREFS_WAR_MUSIC_HELIOCPTER_OUTSIDE = "warMusicHelicopterOutside";
inline constexpr std::string_view PREFS_WAR_TORCH_USED = "warTorchUsed";
inline constexpr std::string_view PREFS_WAR_TANK_MOVED = "warTankMoved";
inline constexpr std::string_view PREFS_WAR_JEEP_FIXED = "warJeepFixed";
inline constexpr std::string_view PREFS_WAR_JEEP_ON = "warJeepOn";
inline constexpr std::string_view PREFS_WAR_JEEP_HOOD_OPEN = "warJeepHoodOpen";
inline constexpr std::string_view PREFS_WAR_HOSE_IN_JEEP = "warHoseInJeep";
// Once-key of the warning the station gives on the first visit, before anyone walks at the wire.
inline constexpr std::string_view PREFS_WAR_STATION_ARRIVAL_SHOUT = "warStationArrivalShout";
// Once-key of the line that reads the detector's red lamp the first time it lights.
inline constexpr std::string_view PREFS_WAR_DETECTOR_SHOUT = "warDetectorShout";

// Every key above, in this order.
inline constexpr std::array<std::string_view, 48> STATE_KEYS = {
    PREFS_WAR_HELICOPTER_EXPLODED,
    PREFS_WAR_HOSE_USED,
    PREFS_WAR_MINES_NODE,
    PREFS_WAR_MINES_SOLVED,
    PREFS_WAR_SPEAKER_USED,
    PREFS_WAR_BATTERY_USED,
    PREFS_WAR_SPARK_PLUG_USED,
    PREFS_WAR_ROPE_USED,
    PREFS_WAR_COIL_USED,
    PREFS_WAR_SCREWDRIVER_USED,
    PREFS_WAR_JAR_USED,
    PREFS_WAR_PLIERS_USED,
    PREFS_WAR_BULLETS_USED,
    PREFS_WAR_DEAD_BODY_USED,
    PREFS_WAR_PUZZLE_SHOUT,
    PREFS_WAR_PUZZLE_SOLVED,
    PREFS_WAR_MOVEMENTS,
    PREFS_WAR_BIKE_SEAT_OPENED,
    PREFS_WAR_BIKE_FUEL_CAP_OPENED,
    PREFS_WAR_TANK_FUEL_CAP_OPENED,
    PREFS_WAR_BIKE_HOSE_IN,
    PREFS_WAR_ROCKS_IN_OVEN,
    PREFS_WAR_DEAD_BODY_IN_OVEN,
    PREFS_WAR_FUEL_CAP_SHOUT,
    PREFS_WAR_KITCHEN_ON,
    PREFS_WAR_GUNPOWDER_USED,
    PREFS_WAR_CHAIN_STATE,
    PREFS_WAR_LOST_MINE_HELP,
    PREFS_WAR_LOST_MINE_HELP_SHOUT,
    PREFS_WAR_LOST_KEY,
    PREFS_WAR_LOST,
    PREFS_WAR_SUCCESS,
    PREFS_WAR_BELT_RUNNING,
    PREFS_WAR_BELT_FIXED,
    PREFS_WAR_NEEDLE_STATE,
    PREFS_WAR_BELT_POS,
    PREFS_WAR_OVEN_GAS_OPENED,
    PREFS_WAR_OVEN_ON_LOW,
    PREFS_WAR_OVEN_ON_HIGH,
    PREFS_WAR_MUSIC_HELIOCPTER_OUTSIDE,
    PREFS_WAR_TORCH_USED,
    PREFS_WAR_TANK_MOVED,
    PREFS_WAR_JEEP_FIXED,
    PREFS_WAR_JEEP_ON,
    PREFS_WAR_JEEP_HOOD_OPEN,
    PREFS_WAR_HOSE_IN_JEEP,
    PREFS_WAR_STATION_ARRIVAL_SHOUT,
    PREFS_WAR_DETECTOR_SHOUT,
};

}  // namespace missions::war
