// The mine field's sweep: which road the detector's head is over at a moment of its sweep, and the stored node.
#include <gtest/gtest.h>

#include "missions/war/MineField.h"

namespace missions::war::mine_field {
namespace {

TEST(MineField, TheSweepReadsTheRoadUnderTheHead) {
  const struct {
    int roads;
    float t;
    std::optional<int> road;
  } cases[] = {
      {2, 0.5f, 1},
      {2, 1.2f, std::nullopt},
      {2, 2.0f, 2},
      {2, 5.0f, 1},
      {2, DETECTOR_DURATION, 1},
      {3, 0.9f, 1},
      {3, 1.5f, 2},
      {3, 2.5f, 3},
      {3, 4.0f, 2},
      {3, 4.21f, 2},
      {3, 4.23f, std::nullopt},
      {4, 1.45f, 2},  // where roads 2 and 3 overlap, road 2 is tested first
      {4, 1.6f, 3},
      {4, 2.7f, 4},
      {4, 3.5f, 3},
      {4, 4.0f, 2},
      {4, 4.45f, std::nullopt},
      {4, 4.6f, 1},
      {4, 0, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(RoadUnderDetector(c.roads, c.t), c.road) << c.roads << " roads at " << c.t;
}

TEST(MineField, EachNodeHasItsRoadsAndAStoredNodeOutsideTheFieldReadsAsTheFirst) {
  EXPECT_EQ(Roads(1), 2);
  EXPECT_EQ(Roads(2), 4);
  EXPECT_EQ(Roads(6), 4);
  for (int stored : {0, -3, 7, 100}) EXPECT_EQ(ValidNode(stored), 1) << stored;
  EXPECT_EQ(ValidNode(6), 6);
}

TEST(MineField, PastTheLastNodeNoRoadIsSafe) {
  EXPECT_EQ(SafeRoad(1), 2);
  EXPECT_EQ(SafeRoad(6), 3);
  for (int node : {0, 7}) EXPECT_EQ(SafeRoad(node), std::nullopt) << node;
}

}  // namespace
}  // namespace missions::war::mine_field
