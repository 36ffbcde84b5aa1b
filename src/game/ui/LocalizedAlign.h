// A label that carries this is set against its right edge, vertically centred, when the game reads Arabic (only
// the override table of a few lines is in Arabic; no carousel place offers it).
#pragma once

#include "engine/Component.h"

namespace game {

class LocalizedAlign : public engine::Component {
 public:
  void OnCreate() override;
};

}  // namespace game
