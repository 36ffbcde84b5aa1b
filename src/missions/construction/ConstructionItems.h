// The Construction mission's vocabulary: every item of the briefcase and every clickable thing of its rooms, by the one
// name that the scene objects, item pictures, texts and pairs share.
#pragma once

#include <array>
#include <string_view>

#include "game/mission/Items.h"

namespace missions::construction {

struct ConstructionItems : game::Items {
  static constexpr std::string_view BUCKET = "Bucket";
  static constexpr std::string_view PALLET = "Pallet";
  static constexpr std::string_view CEMENTED_PALLET = "CementedPallet";
  static constexpr std::string_view CEMENT = "Cement";
  static constexpr std::string_view CEMENT_WET = "CementWet";
  static constexpr std::string_view CEMENT_MIXER = "CementMixer";
  static constexpr std::string_view KEYS = "Keys";
  static constexpr std::string_view BUCKET_WATER = "BucketWater";
  static constexpr std::string_view TOOLBOX = "Toolbox";
  static constexpr std::string_view IRON_ROD = "IronRod";
  static constexpr std::string_view PARROT_WRENCH = "ParrotWrench";
  static constexpr std::string_view WATER_FAUCET = "WaterFaucet";
  static constexpr std::string_view SAND = "Sand";
  static constexpr std::string_view FLOOR = "Floor";
  static constexpr std::string_view COLUMN = "Column";
  static constexpr std::string_view STAIRS = "Stairs";
  static constexpr std::string_view VOID = "Void";
  static constexpr std::string_view WHEEL_BARROW_SAND = "WheelBarrowSand";
  static constexpr std::string_view DOOR = "Door";

  // Every name above, in this order; a name held by two constants appears twice.
  static constexpr std::array<std::string_view, 19> VOCABULARY = {
      BUCKET, PALLET,       CEMENTED_PALLET, CEMENT,   CEMENT_WET,    CEMENT_MIXER,
      KEYS,   BUCKET_WATER, TOOLBOX,         IRON_ROD, PARROT_WRENCH, WATER_FAUCET,
      SAND,   FLOOR,        COLUMN,          STAIRS,   VOID,          WHEEL_BARROW_SAND,
      DOOR,
  };
};

}  // namespace missions::construction
