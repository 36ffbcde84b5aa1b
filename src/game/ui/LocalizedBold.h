// Korean, Chinese and Japanese are drawn in the system's CJK faces, whose bold smears the strokes together: a label
// that carries this is drawn upright and regular in those languages. Every label follows the same rule while it is
// drawn (see Texts); this keeps the label's own style in step for code that reads it.
#pragma once

#include "engine/Component.h"

namespace game {

class LocalizedBold : public engine::Component {
 public:
  void OnCreate() override;
};

}  // namespace game
