// Puts a screen's back button in the lower left corner when the interface reads right to left (Arabic); other
// languages keep the place the screen gives it.
#pragma once

#include "engine/Component.h"

namespace frontend {

class BackButton : public engine::Component {
 public:
  void OnCreate() override;
};

}  // namespace frontend
