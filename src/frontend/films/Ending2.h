// The second ending scene: the copies posted at a station's letter box. A single Escape or tap leaves it.
#pragma once

#include "frontend/films/EndingManager.h"

namespace frontend {

class Ending2 : public EndingManager {
 protected:
  bool ExitsAtOnce() const override { return true; }
  void Lay(Timeline& timeline) override;
};

}  // namespace frontend
