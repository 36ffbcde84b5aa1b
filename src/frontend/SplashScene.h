// The first scene: the title over a dark street and "Loading". Every launch after the first goes straight on to
// the menu; the very first waits a second and then opens the scene the configuration names (the menu by default).
#pragma once

#include "engine/Component.h"

namespace frontend {

class SplashScene : public engine::Component {
 public:
  // The configuration's "StarterScene": 0 the menu, 1 the first intro episode, 2 the tutorial's briefing, 3 the
  // tutorial room.
  static inline int StarterScene = 0;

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
