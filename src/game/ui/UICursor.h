// The interface cursor: an arrow over the menus, a pointing hand over what can be clicked, and arrows towards the
// side that an exit leads to. The platform draws the picture; this keeps which one shows.
#pragma once

#include <string>

#include "engine/Component.h"

namespace game {

class UICursor : public engine::Component {
 public:
  enum class Type { DEFAULT = 0, UP = 1, DOWN = 2, LEFT = 3, RIGHT = 4, OVER = 5, PICKUP = 6 };
  static constexpr int NORTH = 1, EAST = 2, SOUTH = 3, WEST = 4;

  void OnCreate() override;
  void SetCursor(Type type);
  void SetCursorDefault() { SetCursor(Type::DEFAULT); }
  static Type GetTypeByDirection(int direction);
  Type Current() const { return current_; }
  const std::string& Picture(Type type) const;

  // The cursor pictures, under the content folder; a scene may name others in fields of the same names.
  std::string cursorDefText = "cursors/default.png";
  std::string cursorUpText = "cursors/up.png";
  std::string cursorDownText = "cursors/down.png";
  std::string cursorLeftText = "cursors/left.png";
  std::string cursorRightText = "cursors/right.png";
  std::string cursorOverText = "cursors/over.png";
  std::string cursorPickupText = "cursors/pickup.png";
  int direction = 0;

 private:
  Type current_ = Type::DEFAULT;
};

}  // namespace game
