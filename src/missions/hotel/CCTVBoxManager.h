// The open box of the hotel's camera cables, one row for each floor: a cut cable darkens that floor's camera, and
// the multiplexor from the room's TV, clipped onto a floor, carries its picture over to the floor above. On the
// fixer's own floor, the fifth, it blinds the hall camera.
#pragma once

#include "game/room/BaseManager.h"

namespace engine {
class Object;
}

namespace missions::hotel {

class CCTVBoxManager : public game::BaseManager {
 public:
  void OnFirstFrame() override;
  void RestoreSceneState() override;
  void DoCombination(const game::GridItem& item, const game::Interactable& hotspot) override;
  const engine::HandlerTable* Handlers() const override;

  void PickUpClip();
  void ClickClipSpace();
  void Exit();
  void ClickFirstFloor();
  void ClickSecondFloor();
  void ClickThirdFloor();
  void ClickFourthFloor();
  void ClickFifthFloor();
  void ClickSixthFloor();

 private:
  void CutCable(int floor);
  void RestoreCable(int floor);
  void AddMultiplexor(int floor);
  void RemoveMultiplexor(int floor, bool showMessage = true);
  void CheckFinalState();
  void PliersOn(int floor);
  // A child of a floor's row: "Wire", "WireLeft", "WireRight", "Light" or "Multiplexor".
  engine::Object* Part(int floor, std::string_view name) const;
  void Show(int floor, std::string_view name);
  void Unshow(int floor, std::string_view name);
};

}  // namespace missions::hotel
