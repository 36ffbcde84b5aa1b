// The options screen: the options modal opened full screen over the fixer's desk. The modal itself holds the
// way back to the menu and the way to the credits.
#pragma once

#include "frontend/MenuScreen.h"

namespace frontend {

class OptionsScene : public MenuScreen {
 public:
  void OnFirstFrame() override;

 protected:
  void OnEscape() override;
};

}  // namespace frontend
