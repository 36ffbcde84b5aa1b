/*
 * Swaps a modal button between its two looks by recolouring the caption and tinting its parent.
 * Leaving sets back both colours that entering changed, and only entering plays a sound.
 */
#include "game/ui/ButtonLook.h"

#include "engine/Label.h"
#include "engine/Object.h"
#include "game/menu/MenuController.h"

namespace game::ButtonLook {

void ButtonPointerEnter(engine::Label& text) {
  if (MenuController* menu = MenuController::instance()) menu->PlaySound(menu->mouseOver);
  if (engine::Object* background = text.GetObject().Parent()) background->tint = kRed;
  text.style.color = {0, 0, 0, 1};
}

void ButtonPointerExit(engine::Label& text) {
  if (engine::Object* background = text.GetObject().Parent()) background->tint = {1, 1, 1, 0};
  text.style.color = kRed;
}

}  // namespace game::ButtonLook
