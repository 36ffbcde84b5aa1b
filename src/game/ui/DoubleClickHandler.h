// An object that answers a double click only, so that a single click on it stays free for something else: its
// scene's bindings run on the second click of a pair.
#pragma once

#include "engine/Component.h"

namespace game {

class DoubleClickHandler : public engine::Component {
 public:
  uint32_t PointerKinds() const override { return engine::Bit(engine::PointerKind::Click); }
  void OnPointer(const engine::PointerEvent& event) override;
};

}  // namespace game
