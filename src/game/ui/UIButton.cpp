/*
 * Turns pointer events into a button's look and actions. While the button is not interactable
 * OnPointer drops them all; otherwise Enter and Exit go through ShowHover, Down and Up set the
 * scale, and Click dispatches the scene's calls before it runs onClick.
 */
#include "game/ui/UIButton.h"

#include "engine/Label.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "game/menu/MenuController.h"
#include "game/ui/ButtonLook.h"

namespace game {

namespace {

constexpr float kPressedScale = 0.96f;
constexpr float kDisabledAlpha = 0.45f;

}  // namespace

void UIButton::OnCreate() {
  // Must be read first: ShowHover, which SetInteractable(false) also calls, branches on it.
  stamp_ = GetObject().attributes.Field("look") == "stamp";
  if (GetObject().attributes.Field("interactable") == "false") SetInteractable(false);
  ShowHover(false);
}

engine::Label* UIButton::Caption() const {
  return GetObject().GetInChildren<engine::Label>();
}

void UIButton::SetInteractable(bool interactable) {
  interactable_ = interactable;
  GetObject().groupAlpha = interactable ? 1 : kDisabledAlpha;
  if (!interactable) {
    // From here on OnPointer ignores Exit and Up, so the press and hover flags are cleared now or
    // they would stay set.
    pressed_ = false;
    ShowHover(false);
  }
}

void UIButton::ShowHover(bool on) {
  hovered_ = on;
  // A stamped button shows hover on its caption alone and returns before the "Hover" child and the
  // menu's sound.
  if (stamp_) {
    if (engine::Label* caption = Caption()) {
      if (on)
        ButtonLook::ButtonPointerEnter(*caption);
      else
        ButtonLook::ButtonPointerExit(*caption);
    }
    return;
  }
  if (engine::Object* hover = GetObject().Find("Hover")) hover->SetActive(on);
  if (on)
    if (MenuController* menu = MenuController::instance()) menu->PlaySound(menu->mouseOver);
}

void UIButton::OnPointer(const engine::PointerEvent& event) {
  if (!interactable_) return;
  engine::Object& o = GetObject();
  switch (event.kind) {
    case engine::PointerKind::Enter:
      ShowHover(true);
      break;
    case engine::PointerKind::Exit:
      ShowHover(false);
      // Leaving the button while it is held also ends the press.
      pressed_ = false;
      o.scale = {1, 1};
      break;
    case engine::PointerKind::Down:
      pressed_ = true;
      o.scale = {kPressedScale, kPressedScale};
      break;
    case engine::PointerKind::Up:
      pressed_ = false;
      o.scale = {1, 1};
      break;
    case engine::PointerKind::Click: {
      // The calls may destroy this button's modal; take what is needed first.
      const std::vector<engine::Call> calls = o.attributes.click;
      const auto then = onClick;
      for (const engine::Call& call : calls) GetWorld().Dispatch(call, &o);
      if (then) then();
      break;
    }
    default:
      break;
  }
}

}  // namespace game
