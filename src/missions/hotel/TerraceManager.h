// The hotel's roof terrace: the water tank and its valve high on a bare wall, reached by the bed bars stood up as a
// ladder, and the box of the camera cables. Shutting the valve stops the laundry two floors down; the door back to
// the hall runs the check of everything that was left wrong on the roof or in the street.
#pragma once

#include "game/room/BaseManager.h"

namespace missions::hotel {

class TerraceManager : public game::BaseManager {
 public:
  void OnFirstFrame() override;
  void RestoreSceneState() override;
  void OnEnd() override;
  void DoCombination(const game::GridItem& item, const game::Interactable& hotspot) override;
  const engine::HandlerTable* Handlers() const override;

  void PickUpBedBars();
  void ClickTankCap();
  void ClickFloorCap();
  void ClickValve();
  void ClickCCTVBox();
  void ClickStreet();
  void ClickDoor();
  void EndFade() { tankFading_ = false; }
  void EndFadeFloor() { tankFadingFloor_ = false; }
  void EndOpenValve() { openingValve_ = false; }

 private:
  bool Ladder() const;
  void TakeHandleBack();

  bool continueAmbience_ = false;
  bool openingValve_ = false;
  bool tankFading_ = false;
  bool tankFadingFloor_ = false;
};

}  // namespace missions::hotel
