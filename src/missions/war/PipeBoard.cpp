/*
 * Keeps the tiles of a sliding pipe puzzle and traces the current through them. The constructor
 * lays out the start cells, Place() may then move the tiles to saved ones, and Slide() changes one
 * at a time. The hole is not stored: it is the one cell that no tile holds, so the tiles must stay
 * in different cells. Energize() works from the present cells, so it has to run again after a
 * move.
 */
#include "missions/war/PipeBoard.h"

#include <charconv>

namespace missions::war {

namespace {

// Current enters a tile by its inside and leaves by its outside, never the other way round.
struct StartTile {
  const char* sprite;
  Side inside, outside;
};

// In the order of their ids, row by row from the top-left cell.
constexpr StartTile kStart[PipeBoard::TILES] = {
    {"Up", Side::Up, Side::Down},           {"RightUp", Side::Up, Side::Right}, {"RightUp", Side::Up, Side::Right},
    {"Side", Side::Left, Side::Right},      {"LeftUp", Side::Left, Side::Up},   {"Side", Side::Left, Side::Right},
    {"RightDown", Side::Down, Side::Right}, {"RightUp", Side::Up, Side::Right}, {"Up", Side::Up, Side::Down},
    {"LeftUp", Side::Left, Side::Up},       {"Up", Side::Up, Side::Down},       {"LeftDown", Side::Left, Side::Down},
    {"Side", Side::Left, Side::Right},      {"LeftUp", Side::Left, Side::Up},   {"LeftDown", Side::Left, Side::Down},
};

Side Opposite(Side side) {
  switch (side) {
    case Side::Left:
      return Side::Right;
    case Side::Right:
      return Side::Left;
    case Side::Up:
      return Side::Down;
    case Side::Down:
      return Side::Up;
  }
  return side;
}

bool OnBoard(Cell c) {
  return c.i >= 0 && c.i < PipeBoard::SIZE && c.j >= 0 && c.j < PipeBoard::SIZE;
}

}  // namespace

// ParseName() reads this form back, so the two must change together.
std::string PipeTile::Name() const {
  return "box_" + std::to_string(cell.i) + "_" + std::to_string(cell.j);
}

PipeBoard::PipeBoard() {
  for (int n = 0; n < TILES; ++n) {
    const StartTile& s = kStart[n];
    // The index gives column and row: n = 14 is tile "15" at column 2, row 3, which leaves (3, 3)
    // empty.
    tiles_.push_back({std::to_string(n + 1), s.sprite, s.inside, s.outside, {n % SIZE, n / SIZE}});
  }
}

// The pointer leads into the board's own list, so changes through it change the board; null means
// the hole or a cell off the board.
PipeTile* PipeBoard::At(Cell cell) {
  for (PipeTile& tile : tiles_)
    if (tile.cell == cell) return &tile;
  return nullptr;
}

// "box_3_2" gives column 3, row 2. "box_4_0" is off the board and gives nothing.
std::optional<Cell> PipeBoard::ParseName(std::string_view name) {
  constexpr std::string_view prefix = "box_";
  if (!name.starts_with(prefix)) return std::nullopt;
  name.remove_prefix(prefix.size());
  const size_t split = name.find('_');
  if (split == std::string_view::npos) return std::nullopt;
  Cell c{-1, -1};
  const std::string_view a = name.substr(0, split), b = name.substr(split + 1);
  const auto ra = std::from_chars(a.data(), a.data() + a.size(), c.i);
  const auto rb = std::from_chars(b.data(), b.data() + b.size(), c.j);
  // Both numbers must use up their whole text, so "box_3_2x" is refused rather than read as (3,
  // 2).
  if (ra.ec != std::errc{} || ra.ptr != a.data() + a.size() || rb.ec != std::errc{} || rb.ptr != b.data() + b.size())
    return std::nullopt;
  if (!OnBoard(c)) return std::nullopt;
  return c;
}

bool PipeBoard::Place(const std::array<std::optional<std::string>, TILES>& saved) {
  std::vector<Cell> cells;
  for (int n = 0; n < TILES; ++n) {
    // A tile with nothing saved keeps its present cell, which still counts in the check for
    // doubles: saving only tile 1 as "box_1_0" clashes with tile 2 and fails.
    Cell c = tiles_[static_cast<size_t>(n)].cell;
    if (saved[static_cast<size_t>(n)]) {
      const std::optional<Cell> parsed = ParseName(*saved[static_cast<size_t>(n)]);
      if (!parsed) return false;
      c = *parsed;
    }
    for (const Cell& other : cells)
      if (other == c) return false;
    cells.push_back(c);
  }
  // Cells are written only after all have passed, so a bad save leaves the board untouched.
  for (size_t n = 0; n < cells.size(); ++n) tiles_[n].cell = cells[n];
  return true;
}

bool PipeBoard::Free(Cell cell) const {
  if (!OnBoard(cell)) return false;
  for (const PipeTile& tile : tiles_)
    if (tile.cell == cell) return false;
  return true;
}

bool PipeBoard::Slide(PipeTile& tile) {
  // With one hole, at most one neighbour can be free, so the order of the tries does not matter.
  for (const Cell to : {Cell{tile.cell.i - 1, tile.cell.j}, Cell{tile.cell.i + 1, tile.cell.j},
                        Cell{tile.cell.i, tile.cell.j - 1}, Cell{tile.cell.i, tile.cell.j + 1}}) {
    if (!Free(to)) continue;
    tile.cell = to;
    return true;
  }
  return false;
}

bool PipeBoard::Energize() {
  // Old light is cleared first, since a slide may have cut off pipes that were lit before.
  for (PipeTile& tile : tiles_) tile.energyIn = false;
  Cell c{0, 0};
  Side from = Side::Right;  // the feed comes out of the board's left edge as if from a pipe leading right
  // A path never visits a cell twice, so it ends within the board's cells.
  for (int step = 0; step <= SIZE * SIZE; ++step) {
    PipeTile* tile = At(c);
    // Current going right must enter by a left side. In the start layout tile 1 takes it from
    // above, so the path ends at once with nothing lit. On a later break, the pipes before it stay
    // lit.
    if (!tile || tile->inside != Opposite(from)) return false;
    tile->energyIn = true;
    // Reaching the exit cell is not enough: its pipe must also lead right, or the path goes on
    // from there.
    if (c == EXIT && tile->outside == Side::Right) return true;
    from = tile->outside;
    switch (from) {
      case Side::Left:
        --c.i;
        break;
      case Side::Right:
        ++c.i;
        break;
      case Side::Up:
        --c.j;
        break;
      case Side::Down:
        ++c.j;
        break;
    }
    if (!OnBoard(c)) return false;
  }
  return false;
}

}  // namespace missions::war
