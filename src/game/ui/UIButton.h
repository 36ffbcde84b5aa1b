// A button of the interface: it answers the pointer's hover and press with its look, and a click with the calls its
// scene gives it. One that is not interactable is drawn faded and ignores the pointer. With the look "stamp" it is
// a modal's stamped caption (see ButtonLook); otherwise its child "Hover" shows under the pointer and a press
// pushes it in a little.
#pragma once

#include <functional>

#include "engine/Component.h"

namespace engine {
class Label;
}

namespace game {

class UIButton : public engine::Component {
 public:
  void OnCreate() override;
  uint32_t PointerKinds() const override { return engine::kHoverKinds | engine::kPressKinds; }
  void OnPointer(const engine::PointerEvent& event) override;

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  bool Hovered() const { return hovered_; }
  bool Pressed() const { return pressed_; }
  // Runs on a click besides the scene's calls.
  std::function<void()> onClick;

 private:
  engine::Label* Caption() const;
  void ShowHover(bool on);

  bool interactable_ = true;
  bool stamp_ = false;
  bool hovered_ = false;
  bool pressed_ = false;
};

}  // namespace game
