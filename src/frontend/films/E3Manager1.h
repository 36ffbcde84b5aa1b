// Episode three: the fixer, from behind, before a wall of cuttings; the president's portrait blurs as the voice
// remembers him.
#pragma once

#include "frontend/films/IntroManager1.h"

namespace frontend {

class E3Manager1 : public IntroManager1 {
 protected:
  void Lay(Timeline& timeline) override;

 private:
  float blurSize_ = 0;
};

}  // namespace frontend
