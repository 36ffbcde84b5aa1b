// The light machine on the priest's table, close up: a lamp house with a socket for a bulb, a holder for a
// heart-shaped lens, a frame for a sheet of paper and a mirror at the end that throws the light onto the wall. With
// bulb, lens and mirror in place the beams come on; with the paper in its frame as well they draw the books to pull
// in the office library, and the machine is armed for good.
#pragma once

#include <string>
#include <string_view>

#include "game/room/BaseManager.h"

namespace missions::church {

class ChurchMachineManager : public game::BaseManager {
 public:
  void RestoreSceneState() override;
  void DoCombination(const game::GridItem& item, const game::Interactable& hotspot) override;
  const engine::HandlerTable* Handlers() const override;

  void PickUpHeart();
  void PickUpPaper();
  void PickUpBulb();
  void PickUpMirror();
  void ClickMachine();
  void Exit();

  void CombineMirror();
  void CombinePaper();
  void CombineLightBulb();
  void CombineHeart();
  // Shows the parts in place and the light they make, and stores whether the beams are on and the machine solved.
  void UpdateMachineStates();

  // The part the player used on the machine in the room, put in as this close-up opens.
  static inline std::string itemName;

 private:
  // A part stays in until the library is open or the job is done; true when it refused with its line.
  bool Refuses(std::string_view usedKey, std::string_view solvedLine);
};

}  // namespace missions::church
