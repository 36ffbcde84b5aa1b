// The film's whole screen as one button: a tap anywhere makes the object's bindings, so that a finger skips a film
// as Escape does.
#pragma once

#include "engine/Component.h"

namespace frontend {

class FilmTap : public engine::Component {
 public:
  uint32_t PointerKinds() const override { return engine::Bit(engine::PointerKind::Click); }
  void OnPointer(const engine::PointerEvent& event) override;
};

}  // namespace frontend
