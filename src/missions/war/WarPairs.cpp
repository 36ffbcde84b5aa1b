// The pairs the War mission answers: using the one thing on the other, in either order, means something here.
// Anything else gets a plain "that does not work" before the room is asked.
#include <string_view>

#include "missions/war/WarMission.h"

namespace missions::war {

namespace {
constexpr std::string_view PAIRS[] = {
    "FuelCapJeep_Hose",
    "Jeep_Hose",
    "Jeep_Jar",
    "Hose_Jar",
    "Gunpowder_Torch",
    "StationWall_Speaker",
    "Jar_Hose",
    "Bike_Battery",
    "DeadBody_Container",
    "DeadBody_Oven",
    "FuelCapBike_Battery",
    "SparkPlug_Battery",
    "Seat_SparkPlug",
    "Seat_Battery",
    "Bike_SparkPlug",
    "FuelCapBike_SparkPlug",
    "Bike_Pliers",
    "FuelCapBike_Pliers",
    "SparkPlug_Pliers",
    "Seat_Pliers",
    "Toolbox_Screwdriver",
    "Pliers_HelicopterFloor",
    "DeadBody_HelicopterFloor",
    "Speaker_Screwdriver",
    "BoxesRight_Hose",
    "SpeakerCoil_Screwdriver",
    "SpeakerBattery_Screwdriver",
    "SpeakerCoil_Pliers",
    "SpeakerBattery_Pliers",
    "Rope_KitchenStove",
    "Coil_Speaker",
    "Battery_Speaker",
    "SpeakerBattery_Coil",
    "SpeakerCoil_Battery",
    "Coil_Battery",
    "Coil_DepositFloor",
    "Rope_DepositFloor",
    "Speaker_Station",
    "Jar_KitchenStove",
    "Jar_Counter",
    "Bullets_Suitcases",
    "KitchenStove_JarFuelRope",
    "KitchenStove_Bullets",
    "Pliers_HelicopterTable",
    "Rope_JarFuel",
    "Screwdriver_MetalDetector",
    "Pliers_MetalDetector",
    "Bullets_MetalBrush",
    "Battery_Coil",
    "Oven_JarFuel",
    "Oven_JarFuelRope",
    "FloorFoundry_MetalBrush",
    "Screwdriver_SparkPlug",
    "Screwdriver_SparkPlug",  // listed twice, which changes nothing
    "Pliers_Speaker",
    "KitchenStove_Gunpowder",
    "KitchenStove_JarFuel",
    "TicketOffice_Speaker",
    "MetalBrush_SparkPlug",
    "Oven_Torch",
    "Oven_Gunpowder",
    "Oven_Gunpowder",  // listed twice, which changes nothing
    "Oven_MetalBrush",
    "CaterpillarTrack_Conveyer",
    "DeadBody_Conveyer",
    "Jar_FuelCapJeep",
    "Hood_SparkPlug",
    "Hood_CleanSparkPlug",
    "FuelCapJeep_CleanSparkPlug",
    "FuelCapJeep_Screwdriver",
    "Hood_Screwdriver",
    "Screwdriver_Jeep",
    "MineField_Coil",
    "MineField_MetalDetector",
    "Bullets_Oven",
    "KitchenStove_SparkPlug",
    "Rope_Jar",
    "Rope_FuelCapJeep",
};
}  // namespace

std::span<const std::string_view> WarPairs() {
  return PAIRS;
}

}  // namespace missions::war
