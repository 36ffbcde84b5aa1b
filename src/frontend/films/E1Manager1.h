// Episode one: the city at night, and the camera closing on the one window that lights up.
#pragma once

#include "frontend/films/IntroManager1.h"

namespace frontend {

class E1Manager1 : public IntroManager1 {
 protected:
  void Prepare() override;
  void Lay(Timeline& timeline) override;
};

}  // namespace frontend
