// A picture that does what its scene binds to it when clicked, with none of a hotspot's rules: no briefcase, no
// cursor, no refusals. For film cards, posters and other things that only need a tap.
#pragma once

#include "engine/Component.h"

namespace game {

class SimpleSpriteClick : public engine::Component {
 public:
  uint32_t PointerKinds() const override { return engine::Bit(engine::PointerKind::Click); }
  void OnPointer(const engine::PointerEvent& event) override;
};

}  // namespace game
