// Points the cursor towards where an exit leads while the pointer is over it, and back to the arrow when it leaves.
#pragma once

#include "engine/Component.h"

namespace game {

class MouseEvents : public engine::Component {
 public:
  void OnCreate() override;
  uint32_t PointerKinds() const override { return engine::kHoverKinds; }
  void OnPointer(const engine::PointerEvent& event) override;
  int direction = 0;  // UICursor::NORTH ... WEST
};

}  // namespace game
