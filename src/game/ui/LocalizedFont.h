// Cyrillic letters in the game's regular weight read thin at a distance: a label that carries this is bold in
// Russian.
#pragma once

#include "engine/Component.h"

namespace game {

class LocalizedFont : public engine::Component {
 public:
  void OnCreate() override;
};

}  // namespace game
