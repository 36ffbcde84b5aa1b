// A volume slider: a groove with a knob that the player drags or clicks along, from 0 at the left end to 1 at the
// right. Its value moves the knob and the groove's fill; every change made by the player or by code is told to
// the listeners, and SetValueWithoutNotify places it quietly.
#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"

namespace game {

class UISlider : public engine::Component {
 public:
  void OnCreate() override;
  uint32_t PointerKinds() const override { return engine::kPressKinds | engine::kDragKinds | engine::kHoverKinds; }
  void OnPointer(const engine::PointerEvent& event) override;

  float Value() const { return value_; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  void OnValueChanged(std::function<void(float)> listener) { listeners_.push_back(std::move(listener)); }

  // Half the groove's length in the slider's own units: the knob runs from -halfWidth to +halfWidth.
  float halfWidth = 200;

 private:
  void Place();
  float ValueAt(engine::Vec2 canvas) const;

  float value_ = 1;
  std::vector<std::function<void(float)>> listeners_;
};

}  // namespace game
