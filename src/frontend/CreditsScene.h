// The credits: who and what made the game, rolling up the screen over a night street. They return to the options
// screen (to the menu right after the last ending) on Back, Escape, or by themselves once they have passed.
#pragma once

#include "frontend/MenuScreen.h"

namespace frontend {

class CreditsScene : public MenuScreen {
 public:
  static constexpr float DURATION = 51;
  // Raised by the last ending before it loads the menu.
  static inline bool cameFromEnding = false;

  void OnCreate() override;
  void OnFrame() override;
  void OnEnd() override;
  const engine::HandlerTable* Handlers() const override;
  void OnClickBack();

  float speed = 60;  // units per second

 protected:
  void OnEscape() override { OnClickBack(); }

 private:
  bool leaving_ = false;
};

}  // namespace frontend
