// A button of the interface, made for every clickable object of a template: it leans forward under the pointer,
// sinks when pressed, and on a click makes the calls that the template binds to it. A child "Highlight" shows while
// the pointer is over it. A template may bind handlers to the pointer's coming and going as well
// (data-field-over="Handler", data-field-out="Handler"); they get the button's name.
#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/Geometry.h"

namespace game {

class Button : public engine::Component {
 public:
  static constexpr float HOVER_SCALE = 1.06f;
  static constexpr float PRESSED_SCALE = 0.94f;

  void OnCreate() override;
  uint32_t PointerKinds() const override { return engine::kPressKinds | engine::kHoverKinds; }
  void OnPointer(const engine::PointerEvent& event) override;

  bool Hovered() const { return hovered_; }
  bool Pressed() const { return pressed_; }

 private:
  void Show();
  void Call(std::string_view field);
  engine::Vec2 restScale_{1, 1};
  bool hovered_ = false;
  bool pressed_ = false;
};

}  // namespace game
