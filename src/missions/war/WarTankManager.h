// The jeep and the tank beside the foundry: fuel siphoned from the jeep with the hose, the jeep mended with the
// cleaned spark plug and started with the screwdriver, then hooked to the tank by its winch to drag it off its
// caterpillar track, which the foundry's belt needs.
#pragma once

#include <vector>

#include "engine/Handle.h"
#include "engine/Object.h"
#include "engine/Skeleton.h"
#include "missions/war/WarRoom.h"

namespace missions::war {

class WarTankManager : public WarRoom {
 public:
  // Raised while the jeep tows; every hotspot of every room ignores clicks meanwhile.
  static inline bool movingJeep = false;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnEnd() override;
  void RestoreSceneState() override;
  void DoCombination(const game::GridItem& item, const game::Interactable& hotspot) override;
  const engine::HandlerTable* Handlers() const override;

  void ClickFuelCap();
  void PickUpHose();
  void ClickHood();
  void ClickJeep();
  void ClickWinch();
  void ClickCaterpillarTrack();
  void ToFoundry();
  void StartEngineLoop();

 private:
  static void SetMoving(bool moving);
  bool TankMoved() const;
  void UpdateWinchState(float speed);
  void MoveJeep();
  void JeepBack();
  void JeepHome();

  engine::Handle<engine::Object> jeepOver_, tank_, spotlights_;
  engine::Handle<engine::Skeleton> jeep_;
  std::vector<engine::Handle<engine::Skeleton>> wheels_;
  engine::Vec2 jeepHome_{}, tankHome_{};
  float speed_ = 0;
  bool openingHood_ = false, openingFuel_ = false;
};

}  // namespace missions::war
