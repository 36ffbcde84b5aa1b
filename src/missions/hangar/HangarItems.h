// The Hangar mission's vocabulary: every item of the briefcase and every clickable thing of its rooms, by the one name
// that the scene objects, item pictures, texts and pairs share.
#pragma once

#include <array>
#include <string_view>

#include "game/mission/Items.h"

namespace missions::hangar {

// Adds this mission's own names to those inherited from game::Items. VOCABULARY repeats only the
// constants declared here, and the mission record takes it as its items. A new constant therefore
// also needs a row there and a larger array size: one row too many does not compile, while a size
// set too high leaves empty names at the end.
struct HangarItems : game::Items {
  // HangarHints passes this constant to game::PickedItemKey as a template argument, as it does
  // SMOKE_COAL, GRILL_BLADE, TRACTOR_WHEEL and CROSS_KEY, so these five have to stay compile-time
  // constants.
  static constexpr std::string_view DRUG = "Drug";
  static constexpr std::string_view TRASHCAN = "Trashcan";
  static constexpr std::string_view BOOK_PLANE = "BookPlane";
  static constexpr std::string_view SCALE_1 = "Scale1";
  // The bare name is a thing of its own beside the three numbered scales. It is also the beginning
  // of their names, so a comparison has to cover the whole text.
  static constexpr std::string_view SCALE = "Scale";
  static constexpr std::string_view SCALE_2 = "Scale2";
  static constexpr std::string_view SCALE_3 = "Scale3";
  static constexpr std::string_view KNIFE = "Knife";
  static constexpr std::string_view SMOKE_COAL = "SmokeCoal";
  static constexpr std::string_view TUBE_WHITE = "TubeWhite";
  static constexpr std::string_view MUG = "Mug";
  static constexpr std::string_view TUBE_BLUE = "TubeBlue";
  static constexpr std::string_view ROCK = "Rock";
  static constexpr std::string_view DRUG_BAG = "DrugBag";
  static constexpr std::string_view GRASS = "Grass";
  static constexpr std::string_view TRACTOR = "Tractor";
  static constexpr std::string_view OFFICE_GUY = "OfficeGuy";
  // "Car" also begins "CargoDoor" and "Cargo1", so matching by prefix would confuse the car with
  // the cargo.
  static constexpr std::string_view CAR = "Car";
  static constexpr std::string_view DESK = "Desk";
  static constexpr std::string_view FLOOR = "Floor";
  static constexpr std::string_view WHITE_SMOKE = "WhiteSmoke";
  static constexpr std::string_view SMOKE_BOMB = "SmokeBomb";
  // The lit bomb has a name separate from SMOKE_BOMB, so a check for one does not match the other.
  static constexpr std::string_view SMOKE_BOMB_IGNITED = "SmokeBombIgnited";
  static constexpr std::string_view PING_PONG_BALL = "PingPongBall";
  static constexpr std::string_view ALUMINUM = "Aluminum";
  static constexpr std::string_view GRILL_BLADE = "GrillBlade";
  static constexpr std::string_view GRILL = "Grill";
  // The Disassembly mission uses the text "Key" as well, so a name identifies a thing only
  // together with its mission.
  static constexpr std::string_view KEY = "Key";
  static constexpr std::string_view DEAD_BODY_PACKED = "DeadBodyPacked";
  // The text leaves out the "In" of the constant's name, so it cannot be derived from the
  // identifier.
  static constexpr std::string_view DEAD_BODY_IN_WHEEL = "DeadBodyWheel";
  static constexpr std::string_view TRACTOR_WHEEL_HOOKED = "TractorWheelHooked";
  static constexpr std::string_view TRACTOR_WHEEL = "TractorWheel";
  static constexpr std::string_view CROSS_KEY = "CrossKey";
  static constexpr std::string_view LIGHTER = "Lighter";
  static constexpr std::string_view CARGO_DOOR = "CargoDoor";
  static constexpr std::string_view MANUAL_ELEVATOR = "ManualElevator";
  static constexpr std::string_view CHECKLIST = "Checklist";
  static constexpr std::string_view GAS_SUPPLIER = "GasSupplier";
  static constexpr std::string_view PLASTIC_PACKING = "PlasticPacking";
  static constexpr std::string_view PLANE_1 = "Plane1";
  static constexpr std::string_view PLANE_2 = "Plane2";
  static constexpr std::string_view PLANE_3 = "Plane3";
  static constexpr std::string_view BOARD = "Board";
  static constexpr std::string_view TABLE = "Table";
  static constexpr std::string_view CARGO_1 = "Cargo1";
  static constexpr std::string_view CARGO_2 = "Cargo2";
  static constexpr std::string_view CARGO_3 = "Cargo3";
  static constexpr std::string_view CARGO_BODY = "CargoBody";
  static constexpr std::string_view CABLE_1 = "Cable1";
  static constexpr std::string_view CABLE_2 = "Cable2";
  static constexpr std::string_view CABLE_3 = "Cable3";
  static constexpr std::string_view LAND_CABLE = "LandCable";
  // Like the other names here, this one has no underscore. Pair texts such as "Key_Drawer" put an
  // underscore between two names, so one inside a name would blur where the first ends.
  static constexpr std::string_view FUEL_HOSE = "FuelHose";

  // Every name above, in this order; a name held by two constants appears twice.
  static constexpr std::array<std::string_view, 53> VOCABULARY = {
      DRUG,
      TRASHCAN,
      BOOK_PLANE,
      SCALE_1,
      SCALE,
      SCALE_2,
      SCALE_3,
      KNIFE,
      SMOKE_COAL,
      TUBE_WHITE,
      MUG,
      TUBE_BLUE,
      ROCK,
      DRUG_BAG,
      GRASS,
      TRACTOR,
      OFFICE_GUY,
      CAR,
      DESK,
      FLOOR,
      WHITE_SMOKE,
      SMOKE_BOMB,
      SMOKE_BOMB_IGNITED,
      PING_PONG_BALL,
      ALUMINUM,
      GRILL_BLADE,
      GRILL,
      KEY,
      DEAD_BODY_PACKED,
      DEAD_BODY_IN_WHEEL,
      TRACTOR_WHEEL_HOOKED,
      TRACTOR_WHEEL,
      CROSS_KEY,
      LIGHTER,
      CARGO_DOOR,
      MANUAL_ELEVATOR,
      CHECKLIST,
      GAS_SUPPLIER,
      PLASTIC_PACKING,
      PLANE_1,
      PLANE_2,
      PLANE_3,
      BOARD,
      TABLE,
      CARGO_1,
      CARGO_2,
      CARGO_3,
      CARGO_BODY,
      CABLE_1,
      CABLE_2,
      CABLE_3,
      LAND_CABLE,
      FUEL_HOSE,
  };
};

}  // namespace missions::hangar
