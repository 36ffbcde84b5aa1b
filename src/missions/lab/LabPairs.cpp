// The pairs the Lab mission answers: using the one thing on the other, in either order, means something here.
// Anything else gets a plain "that does not work" before the room is asked.
#include <string_view>

#include "missions/lab/LabMission.h"

namespace missions::lab {

namespace {
constexpr std::string_view PAIRS[] = {
    "RatCrazyCol_Pipet",
    "RatDeadCol_Pipet",
    "RatSleepingCol_Pipet",
    "RatStanding_Pipet",
    "RatZombieCol_Pipet",
    "RatCrazyCol_PipetFull",
    "RatDeadCol_PipetFull",
    "RatSleepingCol_PipetFull",
    "RatStanding_PipetFull",
    "RatZombieCol_PipetFull",
    "Cabinet_Pipet",
    "Cabinet_PipetFull",
    "Bottle1_Pipet",
    "Bottle2_Pipet",
    "Bottle3_Pipet",
    "Bottle4_Pipet",
    "Bottle1_PipetFull",
    "IdleGuardShout_PipetFull",
    "SleepingGuardShout_PipetFull",
    "IdleGuardShout_Pipet",
    "SleepingGuardShout_Pipet",
    "Cages_PipetFull",
    "Cages_Pipet",
    "Bottle2_PipetFull",
    "Bottle3_PipetFull",
    "Bottle4_PipetFull",
    "Feeder_Pipet",
    "Feeder_PipetFull",
    "Terrarium_Pipet",
    "Terrarium_PipetFull",
    "SecurityDoor_SecurityCard",
    "DeadBody_Cages",
    "DeadBody_AqDoor",
    "Valve_Tube",
    "Tube_IdleGuardShout",
    "Tube_ParanoidGuardShout",
    "Tube_SleepingGuardShout",
    "Coffee_CoffeeJar",
    "CoffeeAdulterated_CoffeeJar",
    "CoffeeJar_Pipet",
    "CoffeeAdulterated_Pipet",
    "CoffeeAdulterated_IdleGuardShout",
    "Coffee_IdleGuardShout",
    "Coffee_IdleGuardShout",  // listed twice, which changes nothing
    "PipetFull_IdleGuardShout",
    "Pipet_IdleGuardShout",
    "CoffeeJar_PipetFull",
    "Coffee_PipetFull",
    "Pipet_Table",
    "Pipet_Folders",
    "Pipet_Centrifuge",
    "Pipet_Microscope",
    "PipetFull_Folders",
    "PipetFull_Centrifuge",
    "PipetFull_Microscope",
    "PipetFull_Table",
    "CoatRack_MedicCoat",
    "SecurityCard_SleepingGuardShout",
    "Cages_Tube",
    "DeadBody_Floor",
};
}  // namespace

std::span<const std::string_view> LabPairs() {
  return PAIRS;
}

}  // namespace missions::lab
