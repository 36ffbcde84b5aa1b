// The job's file in the lid pocket of the open briefcase. A click reads it in the item viewer, over the case, with
// the mission's title and briefing; the leather round it still closes the case.
#pragma once

#include "engine/Component.h"

namespace game {

class CaseDossier : public engine::Component {
 public:
  uint32_t PointerKinds() const override { return engine::Bit(engine::PointerKind::Click); }
  void OnPointer(const engine::PointerEvent& event) override;
};

}  // namespace game
