// The first scene: the title over a dark street and "Loading". Only the very first launch shows it: it waits a second
// and then opens the scene the configuration names (the menu by default). Later launches start on the menu.
#pragma once

#include "engine/Component.h"

namespace frontend {

class SplashScene : public engine::Component {
 public:
  // The configuration's "StarterScene": 0 the menu, 1 the first intro episode, 2 the tutorial's briefing, 3 the
  // tutorial room.
  static inline int StarterScene = 0;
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
