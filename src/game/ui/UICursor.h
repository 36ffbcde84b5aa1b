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

  // The cursor pictures under the content folder, drawn in the template "Prefabs/Common/Cursors" with their hot
  // spot at the top-left corner; a scene may name others in fields of the same names.
  std::string cursorDefText = "pictures/Prefabs/Common/Cursors/CursorDefault-1.webp";
  std::string cursorUpText = "pictures/Prefabs/Common/Cursors/CursorUp-1.webp";
  std::string cursorDownText = "pictures/Prefabs/Common/Cursors/CursorDown-1.webp";
  std::string cursorLeftText = "pictures/Prefabs/Common/Cursors/CursorLeft-1.webp";
  std::string cursorRightText = "pictures/Prefabs/Common/Cursors/CursorRight-1.webp";
  std::string cursorOverText = "pictures/Prefabs/Common/Cursors/CursorOver-1.webp";
  std::string cursorPickupText = "pictures/Prefabs/Common/Cursors/CursorPickup-1.webp";
  int direction = 0;

 private:
  Type current_ = Type::DEFAULT;
};

}  // namespace game
