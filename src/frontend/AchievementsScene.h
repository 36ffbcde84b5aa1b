// The achievements: a corkboard of 27 cards, each pinned face up once earned and turned grey while still to earn.
#pragma once

#include "frontend/MenuScreen.h"

namespace frontend {

class AchievementsScene : public MenuScreen {
 public:
  void OnCreate() override;
  const engine::HandlerTable* Handlers() const override;
  void CickBack();

 protected:
  void OnEscape() override { CickBack(); }
};

}  // namespace frontend
