// Episode two: two hands swap an envelope and a key on a bar counter, and the bar's television shows the president
// speaking.
#pragma once

#include "frontend/films/IntroManager1.h"

namespace frontend {

class E2Manager1 : public IntroManager1 {
 protected:
  void Prepare() override;
  void Lay(Timeline& timeline) override;

 private:
  float hand1X_ = 0, hand2X_ = 0;
};

}  // namespace frontend
