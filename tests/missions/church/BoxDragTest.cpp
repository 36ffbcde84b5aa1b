// The desk's blocks: where a released block snaps, how far the others let it slide, and which stored cells count.
#include <gtest/gtest.h>

#include <vector>

#include "missions/church/BoxDrag.h"

namespace {

using missions::church::BoxDrag;
using Rect = BoxDrag::Rect;

constexpr float kCell = BoxDrag::BOARD_UNITS / BoxDrag::GRIDS;
constexpr float kBoard = BoxDrag::BOARD_UNITS;

// A block of `wide` by `high` cells whose top-left cell is (x, y).
Rect Block(int x, int y, int wide, int high) {
  return {static_cast<float>(x) * kCell, static_cast<float>(y) * kCell, static_cast<float>(wide) * kCell,
          static_cast<float>(high) * kCell};
}

TEST(BoxDrag, SnapsToTheNearestCellAndATieToTheEvenOne) {
  const struct {
    float ratio;
    int cell;
  } cases[] = {{2.4f, 2}, {2.6f, 3}, {2.5f, 2}, {3.5f, 4}, {-0.5f, 0}, {-2.5f, -2}, {-1.6f, -2}, {0.f, 0}};
  for (const auto& c : cases) EXPECT_EQ(BoxDrag::Snap(c.ratio), c.cell) << c.ratio;
  // The ratio of a block dragged by whole canvas units lands on the tie exactly, in single precision.
  EXPECT_EQ(BoxDrag::Snap(500.f / kCell), 2);
  EXPECT_EQ(BoxDrag::Snap(700.f / kCell), 4);
}

TEST(BoxDrag, AHorizontalBlockStopsAtTheNearestBlockAcrossItsRow) {
  const Rect red = Block(1, 2, 2, 1);
  // In its row at columns 4 and 5: it may run right until its edge reaches column 4, and left to the frame.
  const std::vector<Rect> row = {Block(4, 2, 2, 1)};
  EXPECT_EQ(BoxDrag::Limits(red, row, true, kBoard), std::make_pair(0.f, 4 * kCell));
  // One row lower, the same block does not stop it.
  const std::vector<Rect> below = {Block(4, 3, 2, 1)};
  EXPECT_EQ(BoxDrag::Limits(red, below, true, kBoard), std::make_pair(0.f, kBoard));
  // An upright block over rows 1 to 3 stops it; one over rows 0 and 1 does not; the nearer of two on a side wins.
  const std::vector<Rect> uprights = {Block(0, 1, 1, 3), Block(5, 1, 1, 3), Block(4, 1, 1, 3), Block(3, 0, 1, 2)};
  EXPECT_EQ(BoxDrag::Limits(red, uprights, true, kBoard), std::make_pair(kCell, 4 * kCell));
  // A block in row 0 is not stopped by the upright over rows 1 to 3.
  const std::vector<Rect> lower = {Block(3, 1, 1, 3)};
  EXPECT_EQ(BoxDrag::Limits(Block(0, 0, 2, 1), lower, true, kBoard), std::make_pair(0.f, kBoard));
}

TEST(BoxDrag, AVerticalBlockStopsAtTheNearestBlockDownItsColumn) {
  const Rect upright = Block(2, 2, 1, 2);
  const std::vector<Rect> others = {Block(1, 0, 2, 1), Block(0, 5, 3, 1), Block(3, 3, 2, 1)};
  EXPECT_EQ(BoxDrag::Limits(upright, others, false, kBoard), std::make_pair(kCell, 5 * kCell));
}

TEST(BoxDrag, OnlyACellOfTheBoardIsACell) {
  EXPECT_EQ(BoxDrag::ParseCell("4_2"), (BoxDrag::Cell{4, 2}));
  EXPECT_EQ(BoxDrag::ParseCell("0_5"), (BoxDrag::Cell{0, 5}));
  for (const char* bad : {"", "4", "4_", "_2", "6_2", "4_6", "-1_2", "4_2_1", "a_b", "4 _2", "4_2x", "99999999999_1"})
    EXPECT_FALSE(BoxDrag::ParseCell(bad).has_value()) << bad;
}

}  // namespace
