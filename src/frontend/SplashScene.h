// The first scene: the title over a dark street and "Loading". Only the very first launch shows it: it waits a second
// and then opens the scene that the configuration's "StarterScene" names (0 the menu, the default; 1 the first intro
// episode; 2 the tutorial's briefing; 3 the tutorial room). Later launches start on the menu.
#pragma once

#include "engine/Component.h"

namespace frontend {

class SplashScene : public engine::Component {
 public:
  // Whether this launch opens on the splash: only the very first does, and the others start on the menu itself.
  static bool ShowsThisLaunch();

  void OnCreate() override;
  void OnFrame() override;
  void OnEnd() override;
  void EvaluateStartScene();

 private:
  bool firstTimeSplash_ = true;
  bool stop_ = false;
  float time_ = 0;
};

}  // namespace frontend
