// The hall outside the room: the camera over it, the two room doors with their signs, the laundry door that the
// maid's keys open, the stairs up to the terrace and the lift down to the garage. Every way out passes the same
// check, because whatever was left wrong upstairs is found once the fixer walks away.
#pragma once

#include <string_view>

#include "game/room/BaseManager.h"
#include "game/sound/Clips.h"

namespace missions::hotel {

class HallManager : public game::BaseManager {
 public:
  void RestoreSceneState() override;
  void DoCombination(const game::GridItem& item, const game::Interactable& hotspot) override;
  const engine::HandlerTable* Handlers() const override;

  void PickUpKeys();
  void PickUpSheets();
  void ReturnKeys();
  void ClickNextRoomSignNo();
  void ClickRoomSignYes();
  void ClickRoomSignNo();
  void ClickRoomDoor();
  void ClickLoundryDoor();
  void ClickStairs();
  void ClickElevator();

 private:
  // The hall exit check, then the scene.
  void GoToScene(std::string_view scene, game::Clip effect);
  void HangSign(std::string_view sign, std::string_view sprite, std::string_view key, std::string_view line,
                game::Clip sound);
  void UpdateNextRoomSpot();
};

}  // namespace missions::hotel
