// The hotel's parking garage at the foot of the two ducts: the laundry container and its workers, who stay while
// the washers have water, and the trash container with its compactor, whose switch wants fuses. A body and bloody
// sheets crushed here, unseen, end the job.
#pragma once

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Skeleton.h"
#include "engine/Tween.h"
#include "game/room/BaseManager.h"

namespace missions::hotel {

class ParkingManager : public game::BaseManager {
 public:
  void OnFirstFrame() override;
  void RestoreSceneState() override;
  void OnEnd() override;
  void DoCombination(const game::GridItem& item, const game::Interactable& hotspot) override;
  const engine::HandlerTable* Handlers() const override;

  void ClickFloor();
  void ClickTrashChute();
  void ClickLaundryChute();
  void ClickFire();
  void ClickLaundry();
  void ClickElevator();
  void ClickTrashSwitch();
  // A look at a garage thing, its line given by the binding; in a lost garage it ends the mission instead.
  void Look(std::string_view line);

 private:
  // A lost garage answers any tap by ending the mission.
  bool FinishedIfLost();
  void DoTrashCompactorAnimation(bool withBody);
  engine::Routine DoScaredAnimation();

  engine::Handle<engine::Object> worker_;
  engine::Handle<engine::Skeleton> workerAnimation_;
  engine::Handle<engine::Tween> sequence_;
  engine::Handle<engine::Tween> sequenceCompact_;
  bool working_ = false;
  int idle_ = 1;
};

}  // namespace missions::hotel
