// The order in which the pager offers the War mission's hints: the first key here that the player has not earned
// yet is the next hint, and earning a key on this list lights the pager.
#include <string_view>

#include "game/mission/ProgressKeys.h"
#include "missions/war/WarItems.h"
#include "missions/war/WarKeys.h"
#include "missions/war/WarMission.h"
#include "missions/war/WarScenes.h"

namespace missions::war {

namespace {
constexpr std::string_view HINTS[] = {
    game::PickedItemKey<WarItems::BATTERY>,
    game::PickedItemKey<WarItems::SCREWDRIVER>,
    game::PickedItemKey<WarItems::SPEAKER>,
    game::PickedItemKey<WarItems::ROPE>,
    game::PickedItemKey<WarItems::COIL>,
    game::PickedItemKey<WarItems::METAL_DETECTOR>,
    SCENE_WAR_HELICOPTER_OUTSIDE_DISCOVERED,
    game::PickedItemKey<WarItems::HOSE>,
    SCENE_WAR_HELICOPTER_INSIDE_DISCOVERED,
    game::PickedItemKey<WarItems::PLIERS>,
    game::PickedItemKey<WarItems::DEAD_BODY>,
    game::PickedItemKey<WarItems::BULLETS>,
    game::PickedItemKey<WarItems::JAR>,
    game::PickedItemKey<WarItems::SPARK_PLUG>,
    PREFS_WAR_BIKE_HOSE_IN,
    game::PickedItemKey<WarItems::JAR_FUEL>,
    game::PickedItemKey<WarItems::JAR_FUEL_ROPE>,
    PREFS_WAR_KITCHEN_ON,
    game::PickedItemKey<WarItems::TORCH>,
    game::PickedItemKey<WarItems::METAL_BRUSH>,
    game::PickedItemKey<WarItems::CLEAN_SPARK_PLUG>,
    PREFS_WAR_JEEP_FIXED,
    PREFS_WAR_JEEP_ON,
    PREFS_WAR_TANK_MOVED,
    game::PickedItemKey<WarItems::CATERPILLAR_TRACK>,
    PREFS_WAR_OVEN_GAS_OPENED,
    PREFS_WAR_OVEN_ON_LOW,
    game::PickedItemKey<WarItems::GUNPOWDER>,
    PREFS_WAR_OVEN_ON_HIGH,
    PREFS_WAR_BELT_FIXED,
    PREFS_WAR_DEAD_BODY_USED,
    PREFS_WAR_BELT_RUNNING,
};
}  // namespace

std::span<const std::string_view> WarHints() {
  return HINTS;
}

}  // namespace missions::war
