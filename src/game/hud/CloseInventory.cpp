/*
 * Clears the corner text and closes the briefcase without its sound on a left click, if an overlay
 * exists.
 */
#include "game/hud/CloseInventory.h"

#include "game/hud/HUD.h"

namespace game {

void CloseInventory::OnPointer(const engine::PointerEvent& event) {
  if (event.button != engine::PointerButton::Left || !HUD::Exists()) return;
  HUD::Instance()->UpdateMouseText("");
  HUD::Instance()->HideInventory(false);
}

}  // namespace game
