// The loose ends a solved Train mission can leave: what the briefing and the fax list, row by row.
#include "missions/train/TrainMission.h"

#include <array>

namespace missions::train {

// Each row pairs a text key with a test on the facts of the mission. With the pen still held and
// the cloth not returned, the tests of balance_train_pen and balance_train_cloth both answer true.
// The cloth row is the one that tests for a missing flag; the others test for something held or
// done.
std::span<const game::ReportRule> TrainReport() {
  // The row count is part of the type: a fifteenth row does not compile until the number is
  // raised, and a removed row needs it lowered.
  static constexpr std::array<game::ReportRule, 14> rules{{
      {"balance_train_money", [](const game::MissionFacts& f) { return f.Holds("Money"); }},
      {"balance_train_cap", [](const game::MissionFacts& f) { return f.Holds("Gap"); }},
      {"balance_train_pills", [](const game::MissionFacts& f) { return f.Holds("SleepingPills"); }},
      {"balance_train_book_seats", [](const game::MissionFacts& f) { return f.Holds("BookSeats"); }},
      {"balance_train_book_cabin", [](const game::MissionFacts& f) { return f.Holds("BookCabin"); }},
      {"balance_train_pen", [](const game::MissionFacts& f) { return f.Holds("Pen"); }},
      {"balance_train_bleach", [](const game::MissionFacts& f) { return f.Holds("Bleach"); }},
      {"balance_train_manifest", [](const game::MissionFacts& f) { return f.Holds("Manifest"); }},
      {"balance_train_keys", [](const game::MissionFacts& f) { return f.Holds("Keys"); }},
      {"balance_train_out_of_order", [](const game::MissionFacts& f) { return f.Holds("OutOfOrder"); }},
      {"balance_train_cloth", [](const game::MissionFacts& f) { return !f.Flag("trainClothReturned"); }},
      {"balance_train_driver_door", [](const game::MissionFacts& f) { return f.Flag("trainDriverDoorOpened"); }},
      {"balance_train_seats_wagon_door", [](const game::MissionFacts& f) { return f.Flag("trainCargoKeyUsed"); }},
      {"balance_train_side_door", [](const game::MissionFacts& f) { return f.Flag("trainCargoDoorOpened"); }},
  }};
  // The span only points at the array, which is static and so outlives the call.
  return rules;
}

}  // namespace missions::train
