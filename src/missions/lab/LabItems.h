// The Lab mission's vocabulary: every item of the briefcase and every clickable thing of its rooms, by the one name
// that the scene objects, item pictures, texts and pairs share.
#pragma once

#include <array>
#include <string_view>

#include "game/mission/Items.h"

namespace missions::lab {

// These strings are identities, not labels: rooms compare them with hotspot names and look scene
// objects up by them, and LabPairs and LabRecipes spell them out as literals, so a changed value
// must change there too. A new constant also needs a place in VOCABULARY and a larger size;
// raising the size alone leaves an empty name at the end. Names inherited from game::Items, such
// as DEAD_BODY, are not in that list.
struct LabItems : game::Items {
  static constexpr std::string_view MEDIC_COAT = "MedicCoat";
  // The pipet is two items that replace each other: Feed and the coffee recipe take the full one
  // and give back the empty one.
  static constexpr std::string_view PIPET = "Pipet";
  static constexpr std::string_view PIPET_FULL = "PipetFull";
  static constexpr std::string_view SECUTIRY_CARD = "SecurityCard";
  static constexpr std::string_view TUBE = "Tube";
  static constexpr std::string_view COFFEE = "Coffee";
  static constexpr std::string_view FLOOR = "Floor";
  static constexpr std::string_view COFFEE_ADULTERATED = "CoffeeAdulterated";
  static constexpr std::string_view COFFEE_JAR = "CoffeeJar";
  static constexpr std::string_view SECURITY_DOOR = "SecurityDoor";
  // Both feeders share one value, so a comparison cannot tell them apart; the room that handles
  // the click decides which is meant. The pair "Feeder_PipetFull" therefore serves both.
  static constexpr std::string_view TERRARIUM_FEEDER = "Feeder";
  static constexpr std::string_view LAMPRAYS_FEEDER = "Feeder";
  static constexpr std::string_view TERRARIUM = "Terrarium";
  static constexpr std::string_view CAGES = "Cages";
  static constexpr std::string_view VALVE = "Valve";
  static constexpr std::string_view AQUARIUM_DOOR = "AqDoor";
  static constexpr std::string_view TIMER = "Timer";
  static constexpr std::string_view COAT_RACK = "CoatRack";
  static constexpr std::string_view TABLE = "Table";
  static constexpr std::string_view CABINET = "Cabinet";
  static constexpr std::string_view MICROSCOPE = "Microscope";
  static constexpr std::string_view CENTRIFUGE = "Centrifuge";
  static constexpr std::string_view FOLDERS = "Folders";
  static constexpr std::string_view GUARD_IDLE = "IdleGuardShout";
  static constexpr std::string_view GUARD_PARANOID = "ParanoidGuardShout";
  static constexpr std::string_view GUARD_SLEEPING = "SleepingGuardShout";
  // The bottle names double as the saved content of the pipet, which Feed and CheckPipetTested
  // compare with them.
  static constexpr std::string_view BOTTLE_1 = "Bottle1";
  static constexpr std::string_view BOTTLE_2 = "Bottle2";
  static constexpr std::string_view BOTTLE_3 = "Bottle3";
  static constexpr std::string_view BOTTLE_4 = "Bottle4";

  // Every name above, in this order; a name held by two constants appears twice.
  static constexpr std::array<std::string_view, 30> VOCABULARY = {
      MEDIC_COAT,
      PIPET,
      PIPET_FULL,
      SECUTIRY_CARD,
      TUBE,
      COFFEE,
      FLOOR,
      COFFEE_ADULTERATED,
      COFFEE_JAR,
      SECURITY_DOOR,
      TERRARIUM_FEEDER,
      LAMPRAYS_FEEDER,
      TERRARIUM,
      CAGES,
      VALVE,
      AQUARIUM_DOOR,
      TIMER,
      COAT_RACK,
      TABLE,
      CABINET,
      MICROSCOPE,
      CENTRIFUGE,
      FOLDERS,
      GUARD_IDLE,
      GUARD_PARANOID,
      GUARD_SLEEPING,
      BOTTLE_1,
      BOTTLE_2,
      BOTTLE_3,
      BOTTLE_4,
  };
};

}  // namespace missions::lab
