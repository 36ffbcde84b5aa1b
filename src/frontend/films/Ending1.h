// The first ending scene: the desk with the thirteen files, and the scanner copying them.
#pragma once

#include "frontend/films/EndingManager.h"

namespace frontend {

class Ending1 : public EndingManager {
 protected:
  void Prepare() override;
  void Lay(Timeline& timeline) override;
};

}  // namespace frontend
