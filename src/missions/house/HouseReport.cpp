// The loose ends a solved House mission can leave: what the briefing and the fax list, row by row.
#include "missions/house/HouseMission.h"

#include <array>

namespace missions::house {

// Joins each text key to a test that reads only the facts passed in, so a row can be judged
// without any room being loaded. A fixer who still carries the cement and a full bottle, with no
// flags set, matches two rows: balance_house_cement and balance_house_bottle. The hole and bottle
// rows each join two conditions with an "or", so one loose end in either form gives one row, not
// two.
std::span<const game::ReportRule> HouseReport() {
  // The row count is part of the type. A twentieth row does not compile until 19 is raised, while
  // a removed row with the count left alone leaves an empty rule at the end.
  static constexpr std::array<game::ReportRule, 19> rules{{
      {"balance_house_chairs", [](const game::MissionFacts& f) { return f.Flag("houseChairsMoved"); }},
      {"balance_house_pool", [](const game::MissionFacts& f) { return f.Flag("housePoolEmpty"); }},
      {"balance_house_hole",
       [](const game::MissionFacts& f) { return f.Flag("houseHoleDigged") || f.Flag("houseHoleDiggedCovered"); }},
      {"balance_house_carpet", [](const game::MissionFacts& f) { return f.Flag("houseCarpetOpened"); }},
      {"balance_house_floor", [](const game::MissionFacts& f) { return f.Flag("houseWoodOpened"); }},
      {"balance_house_safe", [](const game::MissionFacts& f) { return f.Flag("housePaintingOpened"); }},
      {"balance_house_bypass", [](const game::MissionFacts& f) { return f.Flag("houseGarageLightsOff"); }},
      {"balance_house_cement", [](const game::MissionFacts& f) { return f.Holds("Cement"); }},
      {"balance_house_basement_door", [](const game::MissionFacts& f) { return f.Flag("houseBasementDoorOpened"); }},
      {"balance_house_kitchen_door", [](const game::MissionFacts& f) { return f.Flag("houseBackyardDoorOpened"); }},
      {"balance_house_basement_keys", [](const game::MissionFacts& f) { return f.Holds("BasementKeys"); }},
      {"balance_house_pick", [](const game::MissionFacts& f) { return f.Holds("Pick"); }},
      {"balance_house_shovel", [](const game::MissionFacts& f) { return f.Holds("Shovel"); }},
      {"balance_house_paint", [](const game::MissionFacts& f) { return f.Holds("Paint"); }},
      {"balance_house_bottle",
       [](const game::MissionFacts& f) { return f.Holds("WaterBottle") || f.Holds("EmptyBottle"); }},
      {"balance_house_crowbar", [](const game::MissionFacts& f) { return f.Holds("Crowbar"); }},
      {"balance_house_clip", [](const game::MissionFacts& f) { return f.Holds("Pliers"); }},
      {"balance_house_car_keys", [](const game::MissionFacts& f) { return f.Holds("CarKeys"); }},
      {"balance_house_toolbox_moved", [](const game::MissionFacts& f) { return f.Flag("houseToolboxMoved"); }},
  }};
  // The span points into the static array, so it stays valid after the return.
  return rules;
}

}  // namespace missions::house
