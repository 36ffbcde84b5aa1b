/*
 * Checks how two item names joined by "_" are matched against a mission's list of pairs. Exists
 * splits a key and searches one mission's list, Equals compares a key with two given names without
 * splitting it, and ListFor chooses the mission whose list applies. CombinationKey builds such a
 * key from an item and a target, and its text can go straight into Exists. All the matching
 * ignores the order of the two names but respects case.
 */
#include "game/mission/Combinations.h"

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "engine/World.h"
#include "game/Game.h"
#include "game/mission/CombinationKey.h"

namespace game {
namespace {

constexpr std::string_view TRAIN_PAIRS[] = {"Pen_TrainTicket", "Knife_Box"};
constexpr std::string_view LAB_PAIRS[] = {"Coffee_PipetFull"};
// Two small missions with no pair in common, so a match found in the wrong list shows up as a
// failure.
const Mission TRAIN{.name = "Train", .pairs = TRAIN_PAIRS};
const Mission LAB{.name = "Lab", .pairs = LAB_PAIRS};

TEST(CombinationsExists, FindsAPairInEitherOrderInThatMissionOnly) {
  EXPECT_TRUE(Combinations::Exists(TRAIN, "Pen_TrainTicket"));
  EXPECT_TRUE(Combinations::Exists(TRAIN, "TrainTicket_Pen"));
  EXPECT_FALSE(Combinations::Exists(LAB, "Pen_TrainTicket"));
  // The Lab has this pair in the opposite order, so a true here would mean that the search had
  // left the Train's list.
  EXPECT_FALSE(Combinations::Exists(TRAIN, "PipetFull_Coffee"));
}

// The mission played picks its own list; a name that is no mission, as a damaged save could hold, reads the Lab's.
TEST(CombinationsExists, AMissionOutsideTheListReadsTheLabPairs) {
  const Mission* const missions[] = {&TRAIN, &LAB};
  engine::World world{engine::WorldSetup{}};
  Game game{{world, std::make_shared<MemoryStore>(), missions}};
  // The comparison is of addresses: ListFor must hand back the very Mission object registered with
  // the game, not an equal copy.
  EXPECT_EQ(Combinations::ListFor(game, "Train"), &TRAIN);
  EXPECT_EQ(Combinations::ListFor(game, "Lab"), &LAB);
  EXPECT_EQ(Combinations::ListFor(game, "Atlantis"), &LAB);
  // Mission names are matched case for case, so "train" counts as unknown and falls back to the
  // Lab.
  EXPECT_EQ(Combinations::ListFor(game, "train"), &LAB);
}

TEST(CombinationsExists, LooksUpOnlyTheFirstTwoParts) {
  // The parts are Knife, Box, 0 and 2, and the last two are ignored. In "Knife_Box0_2" the second
  // part is "Box0", which is a different name from "Box".
  EXPECT_TRUE(Combinations::Exists(TRAIN, "Knife_Box_0_2"));
  EXPECT_TRUE(Combinations::Exists(TRAIN, "Box_Knife_1"));
  EXPECT_FALSE(Combinations::Exists(TRAIN, "Knife_Box0_2"));
}

TEST(CombinationsExists, WantsWholeNames) {
  // Each key breaks one condition: a shortened second name, a shortened first name, wrong case, a
  // single part, no separator, two empty parts, and no text at all. None of them may match or fail
  // on a missing part.
  EXPECT_FALSE(Combinations::Exists(TRAIN, "Pen_Train"));
  EXPECT_FALSE(Combinations::Exists(TRAIN, "en_TrainTicket"));
  EXPECT_FALSE(Combinations::Exists(TRAIN, "pen_TrainTicket"));
  EXPECT_FALSE(Combinations::Exists(TRAIN, "Pen"));
  EXPECT_FALSE(Combinations::Exists(TRAIN, "PenTrainTicket"));
  EXPECT_FALSE(Combinations::Exists(TRAIN, "_"));
  EXPECT_FALSE(Combinations::Exists(TRAIN, ""));
}

TEST(CombinationsEquals, EitherOrderCaseForCaseWithoutSplitting) {
  EXPECT_TRUE(Combinations::Equals("Coffee_PipetFull", "PipetFull", "Coffee"));
  EXPECT_TRUE(Combinations::Equals("Coffee_PipetFull", "Coffee", "PipetFull"));
  EXPECT_FALSE(Combinations::Equals("coffee_PipetFull", "Coffee", "PipetFull"));
  EXPECT_FALSE(Combinations::Equals("Coffee_Pipet", "Coffee", "PipetFull"));
  EXPECT_FALSE(Combinations::Equals("Coffee_PipetFull", "Coffee", "Pipet"));
  // This key has the same length as the right one and both names in place, so only the check of
  // the separator can reject it.
  EXPECT_FALSE(Combinations::Equals("CoffeeXPipetFull", "Coffee", "PipetFull"));
  // A name that holds "_" itself is compared as a whole.
  EXPECT_TRUE(Combinations::Equals("Knife_Box_0", "Knife", "Box_0"));
  // Equals uses the whole key: "Knife" + "_" + "Box_0" gives "Knife_Box_0", while "Knife" and
  // "Box" leave "_0" unmatched. Exists would drop that tail, so the two functions cannot stand in
  // for each other.
  EXPECT_TRUE(Combinations::Equals("Knife_Box_0", "Box_0", "Knife"));
  EXPECT_FALSE(Combinations::Equals("Knife_Box_0", "Knife", "Box"));
}

TEST(CombinationKey, JoinsItemAndTargetAndKnowsItsPairInEitherOrder) {
  // The key keeps the order it was given, item first, which is the reverse of the listed
  // "Pen_TrainTicket". Exists still finds it, so callers need not sort the names.
  const CombinationKey key("TrainTicket", "Pen");
  EXPECT_EQ(key.Text(), "TrainTicket_Pen");
  EXPECT_TRUE(key.Is("Pen", "TrainTicket"));
  EXPECT_TRUE(key.Is("TrainTicket", "Pen"));
  EXPECT_FALSE(key.Is("Pen", "TrainTicketModified"));
  EXPECT_TRUE(Combinations::Exists(TRAIN, key.Text()));
}

}  // namespace
}  // namespace game
