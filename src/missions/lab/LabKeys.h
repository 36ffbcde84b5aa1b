// The facts the Lab mission keeps in its saved state, each under its named key. The values are spelt as saved
// games know them, slips included.
#pragma once

#include <array>
#include <string_view>

namespace missions::lab {

// Code may rename a constant freely, but a changed string would lose the value in existing saves.
// A new key must also join STATE_KEYS, with its size raised to match; the mission record takes its
// state keys from that array.
inline constexpr std::string_view PREFS_LAB_PIPET_USED = "labPipetUsed";
inline constexpr std::string_view PREFS_LAB_TUBE_USED = "labTubeUsed";
inline constexpr std::string_view PREFS_LAB_DEAD_BODY_USED = "labDeadBodyUsed";
inline constexpr std::string_view PREFS_LAB_SECURITY_CARD_USED = "labSecurityCardUsed";
inline constexpr std::string_view PREFS_LAB_COMPUTER_ON = "labComputerOn";
// Holds text, not a yes or no: the name of the bottle drawn from, such as "Bottle3". Feed and
// CheckPipetTested look it up by that name.
inline constexpr std::string_view PREFS_LAB_PIPET_CONTENT = "labPipetContent";
// Copied from the pipet's content when the two items are mixed, so the coffee keeps its drug
// whatever the pipet holds later.
inline constexpr std::string_view PREFS_LAB_COFFEE_CONTENT = "labCoffeeContent";
// CheckPipetTested picks one of these four by the pipet's content; the lampreys' feeder asks only
// for bottles 1 and 3.
inline constexpr std::string_view PREFS_LAB_RAT_TESTED_BOTTLE_1 = "labRatTestedBottle1";
inline constexpr std::string_view PREFS_LAB_RAT_TESTED_BOTTLE_2 = "labRatTestedBottle2";
inline constexpr std::string_view PREFS_LAB_RAT_TESTED_BOTTLE_3 = "labRatTestedBottle3";
inline constexpr std::string_view PREFS_LAB_RAT_TESTED_BOTTLE_4 = "labRatTestedBottle4";
inline constexpr std::string_view PREFS_LAB_SECURITY_GUARD_SLEEPING = "labSecurityGuardSleeping";
inline constexpr std::string_view PREFS_LAB_COFFEE_COUNT = "labCoffeeCount";
inline constexpr std::string_view PREFS_LAB_GUARD_DEAD = "labGuardDead";
inline constexpr std::string_view PREFS_LAB_GUARD_ZOMBIE = "labGuardZombie";
inline constexpr std::string_view PREFS_LAB_GUARD_CRAZY = "labGuardCrazy";
inline constexpr std::string_view PREFS_LAB_DOOR_OPENED = "labDoorOpened";
// The string says "DoorGuard" where the constant says only GUARD, so searching for one will not
// find the other.
inline constexpr std::string_view PREFS_LAB_GUARD_TALKED_ONCE = "labDoorGuardTalkedOnce";
inline constexpr std::string_view PREFS_LAB_LOST_FIRST_TIME = "labLostFirstTime";
inline constexpr std::string_view PREFS_LAB_LOST = "labLost";
// Carries no "lab" prefix, unlike the other keys here.
inline constexpr std::string_view PREFS_LAB_SUCCESS = "success";
inline constexpr std::string_view PREFS_LAB_LOST_KEY = "labLostKey";
inline constexpr std::string_view PREFS_LAB_DEAD_BODY_IN_CAGES = "labDeadBodyInCages";
inline constexpr std::string_view PREFS_LAB_CAGE_BLOODED = "labCageBlooded";
inline constexpr std::string_view PREFS_LAB_DEAD_BODY_CORRIDOR_CAGES = "labDeadBodyCorridorCages";
inline constexpr std::string_view PREFS_LAB_VALVE_LOOSENED = "labValveLoosened";
// Follows the hatch both ways, set on opening and cleared on closing. The progress entry of the
// same name is added on closing.
inline constexpr std::string_view PREFS_LAB_AQUARIUM_DOOR_OPENED = "labAquariumDoorOpened";
inline constexpr std::string_view PREFS_LAB_GOT_TO_ENGINE_ROOM = "labGotToEngineRoom";
// The two steps of the body in the hatch: a push clears the first and sets the second, and the
// next push clears that one and sets labAquariumBodyInside.
inline constexpr std::string_view PREFS_LAB_AQUARIUM_DOOR_BODY_1 = "labAquariumDoorBody1";
inline constexpr std::string_view PREFS_LAB_AQUARIUM_DOOR_BODY_2 = "labAquariumDoorBody2";
inline constexpr std::string_view PREFS_LAB_AQUARIUM_BODY_INSIDE = "labAquariumBodyInside";
// This flag alone tells the engine room whether the tank is drained. labAquariumFull serves there
// only as a progress entry, added by Refill and removed by Drain, so it must not be read as the
// opposite flag.
inline constexpr std::string_view PREFS_LAB_AQUARIUM_EMPTY = "labAquariumEmpty";
inline constexpr std::string_view PREFS_LAB_AQUARIUM_FULL = "labAquariumFull";
inline constexpr std::string_view PREFS_LAB_END_SCENE_SHOWN = "labEndSceneShown";
inline constexpr std::string_view PREFS_LAB_TIME_ON_POS = "labTimeOnPos";
// Set by Feed, one per bottle. Any of them changes what a tap on the feeder says, but only bottle
// 2 ends the feeding and earns progress.
inline constexpr std::string_view PREFS_LAB_LAMPREYS_USED_BOTTLE_1 = "labLampraysBottle1";
inline constexpr std::string_view PREFS_LAB_LAMPREYS_USED_BOTTLE_2 = "labLampraysBottle2";
inline constexpr std::string_view PREFS_LAB_LAMPREYS_USED_BOTTLE_3 = "labLampraysBottle3";
inline constexpr std::string_view PREFS_LAB_LAMPREYS_USED_BOTTLE_4 = "labLampraysBottle4";
inline constexpr std::string_view PREFS_LAB_SECURITY_GUARD_SLEEPING_MUSIC = "labSecurityGuardSleepingMusic";

// Every key above, in this order.
inline constexpr std::array<std::string_view, 40> STATE_KEYS = {
    PREFS_LAB_PIPET_USED,
    PREFS_LAB_TUBE_USED,
    PREFS_LAB_DEAD_BODY_USED,
    PREFS_LAB_SECURITY_CARD_USED,
    PREFS_LAB_COMPUTER_ON,
    PREFS_LAB_PIPET_CONTENT,
    PREFS_LAB_COFFEE_CONTENT,
    PREFS_LAB_RAT_TESTED_BOTTLE_1,
    PREFS_LAB_RAT_TESTED_BOTTLE_2,
    PREFS_LAB_RAT_TESTED_BOTTLE_3,
    PREFS_LAB_RAT_TESTED_BOTTLE_4,
    PREFS_LAB_SECURITY_GUARD_SLEEPING,
    PREFS_LAB_COFFEE_COUNT,
    PREFS_LAB_GUARD_DEAD,
    PREFS_LAB_GUARD_ZOMBIE,
    PREFS_LAB_GUARD_CRAZY,
    PREFS_LAB_DOOR_OPENED,
    PREFS_LAB_GUARD_TALKED_ONCE,
    PREFS_LAB_LOST_FIRST_TIME,
    PREFS_LAB_LOST,
    PREFS_LAB_SUCCESS,
    PREFS_LAB_LOST_KEY,
    PREFS_LAB_DEAD_BODY_IN_CAGES,
    PREFS_LAB_CAGE_BLOODED,
    PREFS_LAB_DEAD_BODY_CORRIDOR_CAGES,
    PREFS_LAB_VALVE_LOOSENED,
    PREFS_LAB_AQUARIUM_DOOR_OPENED,
    PREFS_LAB_GOT_TO_ENGINE_ROOM,
    PREFS_LAB_AQUARIUM_DOOR_BODY_1,
    PREFS_LAB_AQUARIUM_DOOR_BODY_2,
    PREFS_LAB_AQUARIUM_BODY_INSIDE,
    PREFS_LAB_AQUARIUM_EMPTY,
    PREFS_LAB_AQUARIUM_FULL,
    PREFS_LAB_END_SCENE_SHOWN,
    PREFS_LAB_TIME_ON_POS,
    PREFS_LAB_LAMPREYS_USED_BOTTLE_1,
    PREFS_LAB_LAMPREYS_USED_BOTTLE_2,
    PREFS_LAB_LAMPREYS_USED_BOTTLE_3,
    PREFS_LAB_LAMPREYS_USED_BOTTLE_4,
    PREFS_LAB_SECURITY_GUARD_SLEEPING_MUSIC,
};

}  // namespace missions::lab
