// The helicopter door's lock, without its pictures: fifteen one-way pipe tiles and a hole on a 4 x 4 board. A tile
// next to the hole slides into it; current enters the top-left cell from the left edge, runs from pipe to pipe, and
// opens the door when it leaves the cell in column 3, row 2 through the right edge.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace missions::war {

enum class Side { Left, Right, Up, Down };

struct Cell {
  int i = 0, j = 0;  // column from the left, row from the top
  bool operator==(const Cell&) const = default;
};

struct PipeTile {
  std::string id;      // "1" to "15"; its cell is saved under "war_" + id
  std::string sprite;  // its picture; lit, the picture + "On"
  Side inside, outside;
  Cell cell;
  bool energyIn = false;
  // The tile's name and its scene object's: "box_" + column + "_" + row.
  std::string Name() const;
};

class PipeBoard {
 public:
  static constexpr int SIZE = 4;
  static constexpr int TILES = 15;
  static constexpr Cell EXIT{3, 2};

  // The tiles in their start cells, the hole at (3, 3).
  PipeBoard();

  std::vector<PipeTile>& Tiles() { return tiles_; }
  const std::vector<PipeTile>& Tiles() const { return tiles_; }
  PipeTile* At(Cell cell);

  // Puts every tile in the cell that its saved name gives. Unless they are fifteen different cells of the board,
  // nothing moves and it answers false.
  bool Place(const std::array<std::optional<std::string>, TILES>& saved);
  // Slides the tile into the hole next to it; false when the hole is not next to it.
  bool Slide(PipeTile& tile);
  // Lights the pipes the current runs through, from the left edge of (0, 0); true when it reaches the exit.
  bool Energize();

  static std::optional<Cell> ParseName(std::string_view name);

 private:
  bool Free(Cell cell) const;
  std::vector<PipeTile> tiles_;
};

}  // namespace missions::war
