// The mine field, one node at each visit: the detector's head sweeps over the roads ahead and blinks and ticks
// over a mined one; the safe road leads to the next node, and after the sixth to the landing site.
#pragma once

#include <string>

#include "engine/Handle.h"
#include "engine/Skeleton.h"
#include "missions/war/HapticFeedback.h"
#include "missions/war/WarRoom.h"

namespace missions::war {

class WarMineFieldManager : public WarRoom {
 public:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnEnd() override;
  void RestoreSceneState() override;
  const engine::HandlerTable* Handlers() const override;

  void ClickRoad(const std::string& value);
  void ToHelocipter();
  void Reload();

 private:
  void Blink();
  void StopBlink();

  engine::Handle<engine::Skeleton> metalDetector_;
  HapticFeedback hapticFeedback_;
  int currentNode_ = 1;
  int currentRoad_ = 0;
  int roads_ = 2;
  bool walkingOn_ = false;
};

}  // namespace missions::war
