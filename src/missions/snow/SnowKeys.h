// The facts the Snow mission keeps in its saved state, each under its named key. The values are spelt as saved
// games know them, slips included.
#pragma once

#include <array>
#include <string_view>

namespace missions::snow {

// Fixes the text under which each Snow fact is stored, so that rooms, recipes, rules and the map
// handler read and write the same entry. SnowMission passes STATE_KEYS to the game as the
// mission's state keys, so a new key belongs in both the constants and the array. A changed value
// no longer finds what an older saved game stored under the former text. SnowReport spells four of
// these keys as literals, which must follow any change made here.
inline constexpr std::string_view PREFS_SNOW_SHELLS_USED = "snowShellsUsed";
inline constexpr std::string_view PREFS_SNOW_PICK_USED = "snowPickUsed";
inline constexpr std::string_view PREFS_SNOW_SHOVEL_USED = "snowShovelUsed";
// The restart clears this on every loss, and separately returns the Wood progress when the player
// is not holding the wood.
inline constexpr std::string_view PREFS_SNOW_WOOD_USED = "snowWoodUsed";
inline constexpr std::string_view PREFS_SNOW_MACHETE_USED = "snowMacheteUsed";
inline constexpr std::string_view PREFS_SNOW_CAN_USED = "snowCanUsed";
// The report reads this as the literal snowTarpUsed. The restart clears it only after
// mission.lost.6, when it also gives the tarp back.
inline constexpr std::string_view PREFS_SNOW_TARP_USED = "snowTarpUsed";
inline constexpr std::string_view PREFS_SNOW_LIGHTER_USED = "snowLighterUsed";
inline constexpr std::string_view PREFS_SNOW_WALLET_USED = "snowWalletUsed";
// Set together with snowDeadBodyAnchored once the body and anchor have been traded, and cleared
// together with it by the restart.
inline constexpr std::string_view PREFS_SNOW_ANCHOR_USED = "snowAnchorUsed";
inline constexpr std::string_view PREFS_SNOW_LOCKER_OPENED = "snowLockerOpened";
inline constexpr std::string_view PREFS_SNOW_LOCKER_PADLOCK_REMOVED = "snowLockerPadlockRemoved";
inline constexpr std::string_view PREFS_SNOW_SNIPER_SHOT = "snowSniperShot";
// Besides clearing this flag, the restart hands the same key to the progress calls, so its text
// serves as a progress key as well.
inline constexpr std::string_view PREFS_SNOW_HOLE_DIGGED = "snowHoleDigged";
inline constexpr std::string_view PREFS_SNOW_DEAD_BODY_BURIED = "snowDeadBodyBuried";
inline constexpr std::string_view PREFS_SNOW_DEAD_BODY_USED = "snowDeadBodyUsed";
// Read by the report to tell shells that were disposed of from shells left lying about.
inline constexpr std::string_view PREFS_SNOW_SHELLS_DISCARDED = "snowShellsDiscarded";
// One of three separate facts, with the anchored body in the lake and the anchored body as such;
// the restart clears all three.
inline constexpr std::string_view PREFS_SNOW_DEAD_BODY_IN_LAKE = "snowDeadBodyInLake";
inline constexpr std::string_view PREFS_SNOW_DEAD_BODY_ANCHORED_IN_LAKE = "snowDeadBodyAnchoredInLake";
inline constexpr std::string_view PREFS_SNOW_DEAD_BODY_ANCHORED = "snowDeadBodyAnchored";
inline constexpr std::string_view PREFS_SNOW_POLICE_KILLED = "snowPoliceKilled";
inline constexpr std::string_view PREFS_SNOW_DEAD_BODY_IN_TRUCK = "snowDeadBodyInTruck";
inline constexpr std::string_view PREFS_SNOW_CABIN_WITH_GASOLINE = "snowCabinWithGasoline";
inline constexpr std::string_view PREFS_SNOW_CABIN_ON_FIRE = "snowCabinOnFire";
inline constexpr std::string_view PREFS_SNOW_CHIMNEY_ON = "snowChimneyOn";
inline constexpr std::string_view PREFS_SNOW_DEAD_BODY_BONES = "snowDeadBodyBones";
// A report row of its own reads this as a literal, apart from the row for keys still held in the
// briefcase.
inline constexpr std::string_view PREFS_SNOW_KEYS_PLUGGED_IN = "snowKeysPluggedIn";
// Spelt with a small b, unlike the item name GBox.
inline constexpr std::string_view PREFS_SNOW_GBOX_OPENED = "snowGboxOpened";
inline constexpr std::string_view PREFS_SNOW_SUNSHADE_RIGHT_OPENED = "snowSunshadeRightOpened";
inline constexpr std::string_view PREFS_SNOW_SUNSHADE_LEFT_OPENED = "snowSunshadeLeftOpened";
inline constexpr std::string_view PREFS_SNOW_ICE_SPLIT = "snowIceSplit";
inline constexpr std::string_view PREFS_SNOW_ICE_HOLE = "snowIceHole";
// Holds a whole number, not a flag: a loss writes 34 before the truck room is loaded.
inline constexpr std::string_view PREFS_SNOW_CURRENT_NODE = "snowCurrentNode";
inline constexpr std::string_view PREFS_SNOW_STATION_DISCOVERED = "snowStationDiscovered";
inline constexpr std::string_view PREFS_SNOW_POLICE_DISCOVERED = "snowPoliceDiscovered";
inline constexpr std::string_view PREFS_SNOW_LAKE_DISCOVERED = "snowLakeDiscovered";
inline constexpr std::string_view PREFS_SNOW_CURRENT_FUEL = "snowCurrentFuel";
inline constexpr std::string_view PREFS_SNOW_FUELED_TRUCK = "snowFueledTruck";
inline constexpr std::string_view PREFS_SNOW_TRUCK_RADIO_ON = "snowTruckRadioOn";
// Holds a scene name. OpenSnowMap writes it just before going to the map, and never writes SnowMap
// itself, because opening the map while it shows takes the exit branch and returns first.
inline constexpr std::string_view PREFS_SNOW_MAP_RETURN_SCENE = "snowMapReturnScene";
// Holds text naming the loss, such as mission.lost.1; the restart chooses its extra steps by it
// and then empties it.
inline constexpr std::string_view PREFS_SNOW_LOST_KEY = "snowLostKey";
inline constexpr std::string_view PREFS_SNOW_LOST = "snowLost";
// Carries no snow prefix, and the Train mission's success key has the same text. ProcessSnowFinish
// tests it before anything else.
inline constexpr std::string_view PREFS_SNOW_SUCCESS = "success";

// Every key above, in this order.
inline constexpr std::array<std::string_view, 43> STATE_KEYS = {
    PREFS_SNOW_SHELLS_USED,
    PREFS_SNOW_PICK_USED,
    PREFS_SNOW_SHOVEL_USED,
    PREFS_SNOW_WOOD_USED,
    PREFS_SNOW_MACHETE_USED,
    PREFS_SNOW_CAN_USED,
    PREFS_SNOW_TARP_USED,
    PREFS_SNOW_LIGHTER_USED,
    PREFS_SNOW_WALLET_USED,
    PREFS_SNOW_ANCHOR_USED,
    PREFS_SNOW_LOCKER_OPENED,
    PREFS_SNOW_LOCKER_PADLOCK_REMOVED,
    PREFS_SNOW_SNIPER_SHOT,
    PREFS_SNOW_HOLE_DIGGED,
    PREFS_SNOW_DEAD_BODY_BURIED,
    PREFS_SNOW_DEAD_BODY_USED,
    PREFS_SNOW_SHELLS_DISCARDED,
    PREFS_SNOW_DEAD_BODY_IN_LAKE,
    PREFS_SNOW_DEAD_BODY_ANCHORED_IN_LAKE,
    PREFS_SNOW_DEAD_BODY_ANCHORED,
    PREFS_SNOW_POLICE_KILLED,
    PREFS_SNOW_DEAD_BODY_IN_TRUCK,
    PREFS_SNOW_CABIN_WITH_GASOLINE,
    PREFS_SNOW_CABIN_ON_FIRE,
    PREFS_SNOW_CHIMNEY_ON,
    PREFS_SNOW_DEAD_BODY_BONES,
    PREFS_SNOW_KEYS_PLUGGED_IN,
    PREFS_SNOW_GBOX_OPENED,
    PREFS_SNOW_SUNSHADE_RIGHT_OPENED,
    PREFS_SNOW_SUNSHADE_LEFT_OPENED,
    PREFS_SNOW_ICE_SPLIT,
    PREFS_SNOW_ICE_HOLE,
    PREFS_SNOW_CURRENT_NODE,
    PREFS_SNOW_STATION_DISCOVERED,
    PREFS_SNOW_POLICE_DISCOVERED,
    PREFS_SNOW_LAKE_DISCOVERED,
    PREFS_SNOW_CURRENT_FUEL,
    PREFS_SNOW_FUELED_TRUCK,
    PREFS_SNOW_TRUCK_RADIO_ON,
    PREFS_SNOW_MAP_RETURN_SCENE,
    PREFS_SNOW_LOST_KEY,
    PREFS_SNOW_LOST,
    PREFS_SNOW_SUCCESS,
};

}  // namespace missions::snow
