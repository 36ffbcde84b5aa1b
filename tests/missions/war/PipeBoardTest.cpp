// The helicopter door's lock: the shortest way through opens it, and a saved board that cannot be a board is refused.
#include <gtest/gtest.h>

#include "missions/war/PipeBoard.h"

namespace missions::war {
namespace {

PipeTile& TileAt(PipeBoard& board, int i, int j) {
  PipeTile* tile = board.At({i, j});
  EXPECT_NE(tile, nullptr) << i << " " << j;
  return *tile;
}

TEST(PipeBoard, TheStartLayoutIsDarkAndTheShortestSolutionOpensTheDoor) {
  PipeBoard board;
  EXPECT_FALSE(board.Energize());
  for (const PipeTile& tile : board.Tiles()) EXPECT_FALSE(tile.energyIn) << tile.id;
  const std::pair<int, int> taps[] = {{2, 3}, {2, 2}, {2, 1}, {3, 1}, {3, 2}, {3, 3}, {2, 3}, {2, 2}, {2, 1},
                                      {2, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1},
                                      {3, 2}, {2, 2}, {1, 2}, {1, 1}, {1, 0}, {2, 0}, {3, 0}};
  int n = 0;
  for (const auto& [i, j] : taps) {
    ASSERT_TRUE(board.Slide(TileAt(board, i, j))) << "tap " << n;
    const bool open = board.Energize();
    EXPECT_EQ(open, n == 24) << "tap " << n;
    ++n;
  }
  // The current's path: along the top, down the third column, out at the lock's lead.
  for (const Cell c : {Cell{0, 0}, Cell{1, 0}, Cell{2, 0}, Cell{2, 1}, Cell{3, 1}, Cell{3, 2}})
    EXPECT_TRUE(TileAt(board, c.i, c.j).energyIn) << c.i << " " << c.j;
}

TEST(PipeBoard, ATileMovesOnlyIntoTheHoleNextToIt) {
  PipeBoard board;
  EXPECT_FALSE(board.Slide(TileAt(board, 0, 0)));
  EXPECT_FALSE(board.Slide(TileAt(board, 1, 2)));
  PipeTile& below = TileAt(board, 3, 2);
  ASSERT_TRUE(board.Slide(below));
  EXPECT_EQ(below.Name(), "box_3_3");
  // The hole is now at (3, 2): the tile left of it slides right, the one below slides back up.
  EXPECT_TRUE(board.Slide(TileAt(board, 2, 2)));
  EXPECT_EQ(board.At({2, 2}), nullptr);
}

TEST(PipeBoard, ASavedBoardIsTakenOnlyWhenItIsFifteenCellsOfTheBoard) {
  using Saved = std::array<std::optional<std::string>, PipeBoard::TILES>;
  Saved moved;
  moved[6] = "box_3_3";  // tile 7 into the hole
  PipeBoard board;
  ASSERT_TRUE(board.Place(moved));
  EXPECT_EQ(board.Tiles()[6].cell, (Cell{3, 3}));

  const struct {
    const char* what;
    size_t tile;
    const char* name;
  } bad[] = {
      {"two tiles in one cell", 6, "box_0_0"},
      {"off the board", 6, "box_4_0"},
      {"negative", 0, "box_-1_2"},
      {"not a name", 3, "rubbish"},
      {"trailing text", 2, "box_3_3x"},
  };
  for (const auto& b : bad) {
    Saved saved;
    saved[b.tile] = b.name;
    PipeBoard fresh;
    EXPECT_FALSE(fresh.Place(saved)) << b.what;
    EXPECT_EQ(fresh.Tiles()[b.tile].cell, PipeBoard().Tiles()[b.tile].cell) << b.what;
  }
}

TEST(PipeBoard, CurrentEntersAtTheTopLeftAndALitPathElsewhereOpensNothing) {
  // Tile 5 ("LeftUp") in the top-left cell takes the feed and turns it off the top edge.
  std::array<std::optional<std::string>, PipeBoard::TILES> saved;
  saved[0] = "box_3_3";
  saved[4] = "box_0_0";
  PipeBoard board;
  ASSERT_TRUE(board.Place(saved));
  EXPECT_FALSE(board.Energize());
  for (const PipeTile& tile : board.Tiles()) EXPECT_EQ(tile.energyIn, tile.id == "5") << tile.id;
}

}  // namespace
}  // namespace missions::war
