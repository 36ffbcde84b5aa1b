// The leather around the briefcase's slots and the dimmed room behind it: a click there closes the briefcase.
#pragma once

#include "engine/Component.h"

namespace game {

class CloseInventory : public engine::Component {
 public:
  uint32_t PointerKinds() const override { return engine::Bit(engine::PointerKind::Click); }
  void OnPointer(const engine::PointerEvent& event) override;
};

}  // namespace game
