/*
 * Turns pointer events into a button's look and into calls named by its object's attributes.
 * OnPointer updates the hover and press flags, Show derives the scale and highlight from them, and
 * only then do the "over" and "out" handlers run; the click calls are sent earlier, before Show.
 */
#include "game/hud/Button.h"

#include "engine/World.h"

namespace game {

void Button::OnCreate() {
  restScale_ = GetObject().scale;
  Show();
}

void Button::OnPointer(const engine::PointerEvent& event) {
  switch (event.kind) {
    case engine::PointerKind::Enter:
      hovered_ = true;
      break;
    case engine::PointerKind::Exit:
      // Leaving also drops the press, so a button released elsewhere does not stay drawn as
      // pressed.
      hovered_ = pressed_ = false;
      break;
    case engine::PointerKind::Down:
      pressed_ = event.button == engine::PointerButton::Left;
      break;
    case engine::PointerKind::Up:
      pressed_ = false;
      break;
    case engine::PointerKind::Click:
      if (event.button != engine::PointerButton::Left) break;
      for (const engine::Call& call : GetObject().attributes.click) GetWorld().Dispatch(call, &GetObject());
      break;
    default:
      break;
  }
  Show();
  if (event.kind == engine::PointerKind::Enter) Call("over");
  if (event.kind == engine::PointerKind::Exit) Call("out");
}

void Button::Call(std::string_view field) {
  const std::string_view handler = GetObject().attributes.Field(field);
  if (!handler.empty()) GetWorld().Dispatch({std::string(handler), GetObject().Name()}, &GetObject());
}

void Button::Show() {
  const float factor = pressed_ ? PRESSED_SCALE : hovered_ ? HOVER_SCALE : 1;
  // Worked out from the scale stored at creation, not the current one, so repeated events do not
  // add up; a press takes precedence over hovering.
  GetObject().scale = restScale_ * factor;
  if (engine::Object* highlight = GetObject().Find("Highlight")) highlight->SetActive(hovered_ || pressed_);
}

}  // namespace game
