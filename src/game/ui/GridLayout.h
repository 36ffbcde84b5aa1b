// Lays out its active children in rows of equal cells, left to right and top to bottom, from its own position as
// the top-left corner: the briefcase's slots and the pager's pages.
#pragma once

#include "engine/Component.h"
#include "engine/Geometry.h"

namespace game {

class GridLayout : public engine::Component {
 public:
  void OnCreate() override;
  void OnFrame() override { Arrange(); }
  void Arrange();

  engine::Vec2 cellSize{100, 100};
  engine::Vec2 spacing{0, 0};
  int columns = 1;
};

}  // namespace game
