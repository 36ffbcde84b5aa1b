// The landing site beyond the mine field, the hub of the front: the helicopter whose door is the pipe lock, the
// foundry's chimney, the way back to the station, and the hose on the crates. When the lock has blown the
// helicopter up, the wreck smokes here and the police come.
#pragma once

#include "engine/Handle.h"
#include "engine/Object.h"
#include "engine/Tween.h"
#include "missions/war/WarRoom.h"

namespace missions::war {

class WarHelicopterOutsideManager : public WarRoom {
 public:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnEnd() override;
  void RestoreSceneState() override;
  void DoCombination(const game::GridItem& item, const game::Interactable& hotspot) override;
  const engine::HandlerTable* Handlers() const override;

  void PickUpHose();
  void ReturnHose();
  void InitSmoke();
  void ToHelicopter();
  void ToFoundry();
  void ToStation();
  void CheckLost();

  // The puffs of the burning wreck: count of them at depth z, rising and vanishing when moving.
  void CreateSmokes(int count, float z, bool moving);

 private:
  engine::Routine DoSmoke();

  engine::Handle<engine::Object> towerLight_, backdroundDestroyed_, smoke_;
  engine::Handle<engine::Tween> sequenceTower_;
};

}  // namespace missions::war
