// The pairs the Snow mission answers: using the one thing on the other, in either order, means something here.
// Anything else gets a plain "that does not work" before the room is asked.
#include <string_view>

#include "missions/snow/SnowMission.h"

namespace missions::snow {

namespace {
constexpr std::string_view PAIRS[] = {
    "WoodTarp_WoodPiled",
    "Keys_Locker",
    "Keys_Sunshade",
    "DeadBody_Hole",
    "Shovel_Snow",
    "Shovel_Hole",
    "DeadBody_Truck",
    "WoodTarp_Truck",
    "WoodTarp_DeadBody",
    "Cabin_GasCan",
    "Cabin_Lighter",
    "GasCan_Lighter",
    "Cabin_Wood",
    "Pick_Locker",
    "Shovel_Locker",
    "Machete_Chimney",
    "Machete_Moose",
    "Wood_Chimney",
    "Sniper_Wall",
    "Sniper_DeadBody",
    "Machete_DeadBody",
    "Map_Wall",
    "Map_Bottles",
    "Map_Cabinet",
    "Map_Fireplace",
    "DeadBody_Table",
    "DeadBody_Fire",
    "GasCan_Fire",
    "DeadBody_Fireplace",
    "Wood_Lighter",
    "WoodTarpLogs_Machete",
    "Wallet_Gas",
    "Wallet_GBox",
    "Lighter_GBox",
    "Lighter_Gas",
    "GasCan_Gas",
    "Pick_Lake",
    "Wood_Lake",
    "Sniper_Lake",
    "Shovel_Lake",
    "DeadBody_Lake",
    "DeadBody_Anchor",
    "AnchoredDeadBody_Lake",
    "AnchoredDeadBody_Table",
    "AnchoredDeadBody_Truck",
    "AnchoredDeadBody_Fire",
    "AnchoredDeadBody_Hole",
    "Anchor_Lake",
    "Shells_Lake",
    "Keys_Wheel",
    "Keys_Ignition",
    "Keys_GasMeter",
    "GasCan_Truck",
    "Sniper_Shells",
    "Sniper_Locker",
    "Sniper_Cabin",
    "Sniper_Truck",
    "PoliceBox_Sniper",
};
}  // namespace

std::span<const std::string_view> SnowPairs() {
  return PAIRS;
}

}  // namespace missions::snow
