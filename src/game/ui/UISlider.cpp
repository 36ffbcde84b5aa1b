/*
 * Maps the pointer's place along the groove to a value from 0 to 1 and back to the knob's place.
 * Presses and drags go through SetValue, which clamps, moves the parts and tells the listeners.
 */
#include "game/ui/UISlider.h"

#include <algorithm>
#include <charconv>

#include "engine/Object.h"

namespace game {

void UISlider::OnCreate() {
  const std::string_view v = GetObject().attributes.Field("halfWidth");
  // Text that is no number leaves halfWidth at its default.
  if (!v.empty()) std::from_chars(v.data(), v.data() + v.size(), halfWidth);
  Place();
}

void UISlider::SetValue(float value) {
  value = std::clamp(value, 0.0f, 1.0f);
  // Compared after clamping, so dragging on past an end already reached tells the listeners
  // nothing.
  const bool changed = value != value_;
  value_ = value;
  Place();
  if (!changed) return;
  // Loops over a copy, so a listener may add another without breaking the loop.
  const auto listeners = listeners_;
  for (const auto& listener : listeners) listener(value_);
}

void UISlider::SetValueWithoutNotify(float value) {
  value_ = std::clamp(value, 0.0f, 1.0f);
  Place();
}

void UISlider::Place() {
  // With halfWidth 200, a value of 0.75 puts the knob at x = 100.
  if (engine::Object* knob = GetObject().Find("Knob")) knob->position.x = (value_ * 2 - 1) * halfWidth;
  if (engine::Object* fill = GetObject().Find("Fill")) {
    // The fill is drawn from the groove's left end, its pivot there.
    fill->scale.x = value_;
  }
}

float UISlider::ValueAt(engine::Vec2 canvas) const {
  const engine::Vec2 local = GetObject().WorldTransform().Inverse().Apply(canvas);
  // The inverse of Place: x = 100 gives (0.5 + 1) / 2 = 0.75. A groove without length keeps the
  // value, which avoids dividing by zero.
  return halfWidth > 0 ? (local.x / halfWidth + 1) / 2 : value_;
}

void UISlider::OnPointer(const engine::PointerEvent& event) {
  switch (event.kind) {
    case engine::PointerKind::Down:
    case engine::PointerKind::Drag:
      SetValue(ValueAt(event.position));
      break;
    case engine::PointerKind::Enter:
      if (engine::Object* knob = GetObject().Find("Knob")) knob->scale = {1.15f, 1.15f};
      break;
    case engine::PointerKind::Exit:
      if (engine::Object* knob = GetObject().Find("Knob")) knob->scale = {1, 1};
      break;
    default:
      break;
  }
}

}  // namespace game
