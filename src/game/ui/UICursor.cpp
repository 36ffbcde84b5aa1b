/*
 * Keeps the current cursor type and hands the matching picture path to the platform through a
 * service hook. OnCreate takes the scene's paths first and then sets the default cursor, so the
 * first picture sent is already the scene's own.
 */
#include "game/ui/UICursor.h"

#include "engine/Object.h"
#include "game/scene/ServiceHooks.h"

namespace game {

void UICursor::OnCreate() {
  const auto field = [&](std::string_view name, std::string& into) {
    // A missing or empty field leaves the built-in path in place.
    if (const std::string_view v = GetObject().attributes.Field(name); !v.empty()) into = std::string(v);
  };
  field("cursorDefText", cursorDefText);
  field("cursorUpText", cursorUpText);
  field("cursorDownText", cursorDownText);
  field("cursorLeftText", cursorLeftText);
  field("cursorRightText", cursorRightText);
  field("cursorOverText", cursorOverText);
  field("cursorPickupText", cursorPickupText);
  SetCursorDefault();
}

const std::string& UICursor::Picture(Type type) const {
  switch (type) {
    case Type::UP:
      return cursorUpText;
    case Type::DOWN:
      return cursorDownText;
    case Type::LEFT:
      return cursorLeftText;
    case Type::RIGHT:
      return cursorRightText;
    case Type::OVER:
      return cursorOverText;
    case Type::PICKUP:
      return cursorPickupText;
    default:
      return cursorDefText;
  }
}

void UICursor::SetCursor(Type type) {
  current_ = type;
  // Without a hook the type is still recorded, so Current() stays right.
  if (Services().setCursor) Services().setCursor(Picture(type));
}

UICursor::Type UICursor::GetTypeByDirection(int direction) {
  // The numbers can't be cast to Type: EAST is 2, but Type 2 is DOWN. Anything outside 1 to 4
  // gives the default.
  switch (direction) {
    case NORTH:
      return Type::UP;
    case EAST:
      return Type::RIGHT;
    case SOUTH:
      return Type::DOWN;
    case WEST:
      return Type::LEFT;
    default:
      return Type::DEFAULT;
  }
}

}  // namespace game
