/*
 * Reads the grid's measures from the object's fields, then places the children; as Arrange runs
 * again on each frame, the others close up when a child is switched off.
 */
#include "game/ui/GridLayout.h"

#include <algorithm>
#include <charconv>

#include "engine/Object.h"

namespace game {

namespace {

float Number(const engine::Object& o, std::string_view name, float fallback) {
  const std::string_view v = o.attributes.Field(name);
  float value = fallback;
  if (!v.empty()) std::from_chars(v.data(), v.data() + v.size(), value);
  return value;
}

}  // namespace

void GridLayout::OnCreate() {
  const engine::Object& o = GetObject();
  cellSize = {Number(o, "cellWidth", cellSize.x), Number(o, "cellHeight", cellSize.y)};
  spacing = {Number(o, "spacingX", spacing.x), Number(o, "spacingY", spacing.y)};
  // At least one column, since Arrange divides by this number.
  columns = std::max(1, static_cast<int>(Number(o, "columns", static_cast<float>(columns))));
  Arrange();
}

void GridLayout::Arrange() {
  int i = 0;
  for (const auto& child : GetObject().Children()) {
    if (!child->ActiveSelf()) continue;
    const int row = i / columns, column = i % columns;
    // These are the cells' centres: with 100 by 100 cells, no spacing and 2 columns, i = 3 gives
    // (150, -150).
    child->position = {column * (cellSize.x + spacing.x) + cellSize.x / 2,
                       -(row * (cellSize.y + spacing.y) + cellSize.y / 2)};
    ++i;
  }
}

}  // namespace game
