// The house's garage, off the backyard: the car with its trunk, the tools on the wall and the bench, the toolbox
// over the basement keys, and the one cable that feeds the only lamp. Cutting that cable gives the pump its power
// and leaves the garage dark, with only the doorway to find the way out by.
#pragma once

#include <string_view>

#include "game/room/BaseManager.h"

namespace missions::house {

class GarageManager : public game::BaseManager {
 public:
  void OnFirstFrame() override;
  void RestoreSceneState() override;
  void DoCombination(const game::GridItem& item, const game::Interactable& hotspot) override;
  const engine::HandlerTable* Handlers() const override;

  void PickUpShovel();
  void PickUpCrowbar();
  void PickUpPaint();
  void PickUpClamp();
  // Bound to nothing: the cable comes off the wall only through the pliers, once the garage can go dark.
  void PickUpCable();
  void PickUpBasementKeys();
  void ReturnShovel();
  void ReturnCrowbar();
  void ReturnPaint();
  void ReturnPliers();
  void ReturnBasementKeys();
  void ClickTrunk();
  void ClickToolbox();
  // Bound to nothing: only the cut cable puts the lights out, and they come back only with the cable.
  void TurnLightsOff();
  void Exit();
  void EndOpenTrunk() { opening_ = false; }
  void EndMoveToolbox() { moving_ = false; }

 private:
  void ReturnTool(std::string_view item, game::Clip sound);
  void CutCable();

  bool opening_ = false;
  bool moving_ = false;
};

}  // namespace missions::house
