// One wooden block of the desk's sliding puzzle: the player drags it along its one axis, it stops at the board's
// frame and at the nearest block in its way, and on release it snaps to the nearest cell. Each block saves its cell
// when the desk is left, so the puzzle waits as the player left it; the red block slid to the opening at the right
// end of its row leaves the board and unlocks the desk.
//
// Places are in the board's own units, 1200 a side however large the board is drawn: a block's anchored position is
// its top-left corner from the board's top-left corner, y up, so cell (x, y) lies at (x * cell, -y * cell).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Geometry.h"

namespace missions::church {

class BoxDrag : public engine::Component {
 public:
  enum class BoxAxis { Horizontal = 0, Vertical = 1 };
  struct Cell {
    int x = 0, y = 0;  // column from the left, row from the top
    bool operator==(const Cell&) const = default;
  };
  // A block's rectangle for the tests of who stops whom: top grows downward, in board units.
  struct Rect {
    float left = 0, top = 0, width = 0, height = 0;
  };

  static constexpr int GRIDS = 6;
  static constexpr float BOARD_UNITS = 1200;
  static constexpr std::string_view RED_BLOCK = "Box_0_2";
  static constexpr Cell RED_GOAL{4, 2};
  // Where the red block rests once out: past the board's right edge, in the opening of row 2.
  static constexpr engine::Vec2 RED_OUT{1323, -400};

  // The cell a stored text names, "column_row" with both from 0 to 5; nothing for anything else.
  static std::optional<Cell> ParseCell(std::string_view text);
  // The nearest whole number to a ratio taken in single precision, an exact half going to the even one.
  static int Snap(float ratio);
  // The lowest and highest edge that a block may reach along one axis of a board `size` long. Only blocks that lie
  // wholly across its own row (its column, for a vertical block) count; the nearest on either side stops it.
  static std::pair<float, float> Limits(const Rect& self, std::span<const Rect> others, bool horizontal, float size);

  void OnFirstFrame() override;
  void OnEnd() override;
  uint32_t PointerKinds() const override { return engine::kDragKinds; }
  void OnPointer(const engine::PointerEvent& event) override;

  void Init(int x, int y);
  void SetPrefToDefault();
  void UpdateDropPosition();
  Rect GetRect() const;
  std::pair<float, float> GetHorizontalLimits() const;
  std::pair<float, float> GetVerticalLimits() const;
  void OnBeginDrag(const engine::PointerEvent& event);
  void OnDrag(const engine::PointerEvent& event);
  void OnEndDrag(const engine::PointerEvent& event);
  void PuzzleSolved();

  engine::Vec2 Anchored() const { return anchored_; }

  BoxAxis axis = BoxAxis::Horizontal;
  int length = 2;
  float gridSizeX = BOARD_UNITS / GRIDS;
  float gridSizeY = BOARD_UNITS / GRIDS;
  engine::Vec2 vLastPosition;
  Cell dropPosition;
  // The room's handler that the red block calls once it is out (the scene's field "solveAction").
  std::string solveAction;
  // The reset has written the block's start cell, which the block's own save must then leave alone.
  bool restored = false;

 private:
  // The red block has reached the opening and left the board.
  bool Out() const;
  std::string DefaultText() const;
  std::vector<Rect> OtherRects() const;
  void Place(engine::Vec2 anchored);

  engine::Vec2 anchored_;
  // Canvas units for each board unit: the board's field "width" over the board's own 1200.
  float scale_ = 1;
  // Set up from the store: only then has it a cell of its own to save.
  bool placed_ = false;
};

}  // namespace missions::church
