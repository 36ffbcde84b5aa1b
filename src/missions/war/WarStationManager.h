// The station where the job starts: a motorbike with a battery under its seat and a spark plug stuck in its engine,
// a loudspeaker screwed to the wall, the deposit's door, and the mine field beyond, which only a metal detector
// makes crossable. A mine's loss is shown here.
#pragma once

#include "engine/Routine.h"
#include "missions/war/WarRoom.h"

namespace missions::war {

class WarStationManager : public WarRoom {
 public:
  void OnFirstFrame() override;
  void RestoreSceneState() override;
  void DoCombination(const game::GridItem& item, const game::Interactable& hotspot) override;
  const engine::HandlerTable* Handlers() const override;

  void ClickSeat();
  void PickUpBattery();
  void ClickFuelCap();
  void ClickSpeaker();
  void ClickSparkPlug();
  void PickUpSparkPlug();
  void PickUpSpeaker();
  void ToMineField();
  void ToDeposit();
  void ReturnBattery();
  void ReturnSpeaker();
  void CheckLost();

 private:
  bool SeatOpen() const;
  bool BatteryTaken() const;

  bool openingSeat_ = false;
  bool openingFuel_ = false;
};

}  // namespace missions::war
