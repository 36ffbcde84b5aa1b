// A label that always reads in capitals, such as a stamp or a sign: its words are raised once the scene is in,
// whatever language they come in.
#pragma once

#include "engine/Component.h"

namespace game {

class ToUpperCase : public engine::Component {
 public:
  void OnFirstFrame() override;
};

}  // namespace game
