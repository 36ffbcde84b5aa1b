// The War mission's vocabulary: every item of the briefcase and every clickable thing of its rooms, by the one name
// that the scene objects, item pictures, texts and pairs share.
#pragma once

#include <array>
#include <string_view>

#include "game/mission/Items.h"

namespace missions::war {

// Gives compile-time names to the mission's items and hotspots, so that room code compares and
// looks up constants instead of loose strings. The room managers pass the same name to inventory
// calls, to sprite and spot calls and to the pairs in DoCombination, so changing a value affects
// all of these at once. Shared names such as DEAD_BODY come from the base struct and are not in
// VOCABULARY. That array has a fixed size of 45: a new constant needs an entry and a larger size,
// while a size raised without an entry leaves an empty name at the end.
struct WarItems : game::Items {
  static constexpr std::string_view SPEAKER = "Speaker";
  static constexpr std::string_view GUNPOWDER = "Gunpowder";
  static constexpr std::string_view SPEAKER_COIL = "SpeakerCoil";
  static constexpr std::string_view SPEAKER_BATTERY = "SpeakerBattery";
  static constexpr std::string_view METAL_DETECTOR = "MetalDetector";
  static constexpr std::string_view HOSE = "Hose";
  // First of four names for one jar: JAR, JAR_FUEL, JAR_FUEL_ROPE, then TORCH. The cabin hides its
  // jar while any of them is held.
  static constexpr std::string_view JAR = "Jar";
  static constexpr std::string_view JAR_FUEL = "JarFuel";
  static constexpr std::string_view JAR_FUEL_ROPE = "JarFuelRope";
  static constexpr std::string_view SPARK_PLUG = "SparkPlug";
  static constexpr std::string_view CLEAN_SPARK_PLUG = "CleanSparkPlug";
  static constexpr std::string_view COIL = "Coil";
  static constexpr std::string_view ROPE = "Rope";
  static constexpr std::string_view BULLETS = "Bullets";
  static constexpr std::string_view BOX_BULLETS = "BoxBullets";
  static constexpr std::string_view BATTERY = "Battery";
  static constexpr std::string_view SCREWDRIVER = "Screwdriver";
  static constexpr std::string_view PLIERS = "Pliers";
  static constexpr std::string_view METAL_BRUSH = "MetalBrush";
  static constexpr std::string_view CATERPILLAR_TRACK = "CaterpillarTrack";
  // Made in the cabin from JAR_FUEL_ROPE on the lit stove.
  static constexpr std::string_view TORCH = "Torch";
  static constexpr std::string_view TICKET_OFFICE = "TicketOffice";
  static constexpr std::string_view CONTAINER = "Container";
  static constexpr std::string_view STATION_WALL = "StationWall";
  static constexpr std::string_view MINE_FIELD = "MineField";
  static constexpr std::string_view HOOD = "Hood";
  static constexpr std::string_view JEEP = "Jeep";
  static constexpr std::string_view CONVEYER = "Conveyer";
  static constexpr std::string_view VALVE = "Valve";
  static constexpr std::string_view OVEN = "Oven";
  static constexpr std::string_view WINCH = "Winch";
  static constexpr std::string_view HELICOPTER_TABLE = "HelicopterTable";
  static constexpr std::string_view BIKE = "Bike";
  static constexpr std::string_view COUNTER = "Counter";
  // The value is not the constant's name in another case: the scene object is called KitchenStove.
  static constexpr std::string_view KITCHEN = "KitchenStove";
  static constexpr std::string_view SUITCASES = "Suitcases";
  static constexpr std::string_view STATION = "Station";
  static constexpr std::string_view DEPOSIT_FLOOR = "DepositFloor";
  static constexpr std::string_view SEAT = "Seat";
  static constexpr std::string_view FUEL_CAP_JEEP = "FuelCapJeep";
  static constexpr std::string_view FUEL_CAP_BIKE = "FuelCapBike";
  static constexpr std::string_view TOOLBOX = "Toolbox";
  // Takes back both the pliers and the body, whereas HELICOPTER_TABLE takes only the pliers.
  static constexpr std::string_view HELICOPTER_FLOOR = "HelicopterFloor";
  static constexpr std::string_view FLOOR_FOUNDRY = "FloorFoundry";
  // The crates where the hose is put back before the win; afterwards any hotspot at the landing
  // site will do.
  static constexpr std::string_view BOXES_RIGHT = "BoxesRight";

  // Every name above, in this order; a name held by two constants appears twice.
  static constexpr std::array<std::string_view, 45> VOCABULARY = {
      SPEAKER,
      GUNPOWDER,
      SPEAKER_COIL,
      SPEAKER_BATTERY,
      METAL_DETECTOR,
      HOSE,
      JAR,
      JAR_FUEL,
      JAR_FUEL_ROPE,
      SPARK_PLUG,
      CLEAN_SPARK_PLUG,
      COIL,
      ROPE,
      BULLETS,
      BOX_BULLETS,
      BATTERY,
      SCREWDRIVER,
      PLIERS,
      METAL_BRUSH,
      CATERPILLAR_TRACK,
      TORCH,
      TICKET_OFFICE,
      CONTAINER,
      STATION_WALL,
      MINE_FIELD,
      HOOD,
      JEEP,
      CONVEYER,
      VALVE,
      OVEN,
      WINCH,
      HELICOPTER_TABLE,
      BIKE,
      COUNTER,
      KITCHEN,
      SUITCASES,
      STATION,
      DEPOSIT_FLOOR,
      SEAT,
      FUEL_CAP_JEEP,
      FUEL_CAP_BIKE,
      TOOLBOX,
      HELICOPTER_FLOOR,
      FLOOR_FOUNDRY,
      BOXES_RIGHT,
  };
};

}  // namespace missions::war
