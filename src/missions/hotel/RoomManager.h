// The hotel room, where the job starts and where it ends when it goes wrong: the body on the bed in its bloody
// sheets, the door with its two signs, the closet, the window onto the street and the TV whose cable box can blind
// the hall camera. Every load shows the police when the mission is lost.
#pragma once

#include <string_view>

#include "engine/Routine.h"
#include "game/room/BaseManager.h"
#include "game/room/Fades.h"

namespace missions::hotel {

class RoomManager : public game::BaseManager {
 public:
  void RestoreSceneState() override;
  void DoCombination(const game::GridItem& item, const game::Interactable& hotspot) override;
  const engine::HandlerTable* Handlers() const override;

  void PickUpDeadBody();
  void PickUpBloodSheets();
  void PickUpBedBars();
  void PickUpSigns();
  void CloseDoor();
  void ClickCloset();
  void ClickCoat();
  void ClickTVTable();
  void ClickMultiplexor();
  void ClickWindow();
  void ClickDoor();
  void ReturnMultiplexor();
  void AddCleanSheets();
  void EndFadeCloset() { fadeingCloset_ = false; }
  void EndFadeTVTable() { fadingTvTable_ = false; }
  void CheckLost();

 private:
  void ReturnBedBars(std::string_view dragged);
  void BloodSheetsBack();
  void BodyBack();
  void HideBodyInCloset();
  engine::Routine SwingCloset(bool open, game::Tools::Action done);

  bool fadeingCloset_ = false;
  bool fadingTvTable_ = false;
};

}  // namespace missions::hotel
