// The last ending scene: a television reporter before police lights, until the broadcast is shut down; then the menu.
#pragma once

#include "frontend/films/EndingManager.h"

namespace frontend {

class Ending3 : public EndingManager {
 protected:
  void Prepare() override;
  void Lay(Timeline& timeline) override;
};

}  // namespace frontend
