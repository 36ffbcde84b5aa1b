/*
 * Turns the direction read at creation into a cursor type when the pointer enters, and restores
 * the menu's default cursor when it leaves. Both go through the menu controller, so without one
 * nothing happens.
 */
#include "game/ui/MouseEvents.h"

#include <charconv>

#include "engine/Object.h"
#include "game/menu/MenuController.h"
#include "game/ui/UICursor.h"

namespace game {

void MouseEvents::OnCreate() {
  const std::string_view v = GetObject().attributes.Field("direction");
  std::from_chars(v.data(), v.data() + v.size(), direction);
}

void MouseEvents::OnPointer(const engine::PointerEvent& event) {
  MenuController* menu = MenuController::instance();
  if (!menu) return;
  if (event.kind == engine::PointerKind::Enter) {
    if (UICursor* cursor = menu->cursor()) cursor->SetCursor(UICursor::GetTypeByDirection(direction));
  } else if (event.kind == engine::PointerKind::Exit) {
    menu->SetDefaultCursor();
  }
}

}  // namespace game
