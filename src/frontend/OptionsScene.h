// The options screen: the options modal opened full screen over the fixer's desk, returning to the menu instead of
// closing. Its credits button leads to the credits.
#pragma once

#include "frontend/MenuScreen.h"

namespace frontend {

class OptionsScene : public MenuScreen {
 public:
  void OnFirstFrame() override;
  const engine::HandlerTable* Handlers() const override;
  void OnClickBack();
  void OnClickCredits();

 protected:
  void OnEscape() override { OnClickBack(); }
};

}  // namespace frontend
