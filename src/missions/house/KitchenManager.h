// The kitchen, where the job begins: the husband on the floor in his blood, the fridge with the calendar on its door
// and a row of bottles at the back, the oven, the cupboard under the counter with the bleach, the rubber gloves on
// the shelf, the tap, and the locked door to the backyard. The fluorescent tube hums over all of it.
#pragma once

#include <string_view>

#include "game/room/BaseManager.h"

namespace missions::house {

class KitchenManager : public game::BaseManager {
 public:
  void OnFirstFrame() override;
  void RestoreSceneState() override;
  void DoCombination(const game::GridItem& item, const game::Interactable& hotspot) override;
  const engine::HandlerTable* Handlers() const override;

  void ClickFridge();
  void ClickFridgeDoor();
  void ClickOven();
  void ClickCounter();
  void PickUpBleach();
  void PickUpGloves();
  void PickUpDeadBody();
  void ReturnBleach();
  void ReturnGloves();
  void ReturnBottle(std::string_view item);
  void ClickCalendar();
  void GoToLiving();
  void GoToBackyard();
  void ClickBroom();
  void ClickWindow();
  void ClickTopCounters();
  void ClickCan();
  void ClickSoap();
  void ClickTap();
  void ClickPan();
  void ClickDishes();
  void EndFadeFridge() { openingFridge_ = false; }
  void EndFadeOven() { openingOven_ = false; }
  void EndFadeCounter() { openingCounter_ = false; }

 private:
  void PickUpCounting(std::string_view item);

  bool openingFridge_ = false;
  bool openingOven_ = false;
  bool openingCounter_ = false;
};

}  // namespace missions::house
