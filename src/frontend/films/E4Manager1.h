// Episode four: a dark desk, a briefcase and a notebook, and a lamp coming on. A single Escape or tap skips it; its end
// opens the first briefing.
#pragma once

#include "frontend/films/IntroManager1.h"

namespace frontend {

class E4Manager1 : public IntroManager1 {
 protected:
  bool ExitsAtOnce() const override { return true; }
  void Lay(Timeline& timeline) override;
};

}  // namespace frontend
