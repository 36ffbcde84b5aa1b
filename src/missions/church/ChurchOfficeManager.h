// The parish office off the aisle: the priest's desk with its locked key box, a coat rack with his leather gloves,
// an Allen wrench left on the blotter, and the tall bookcase that hides the library's mechanism. Walking up to the
// bookcase opens the library close-up; once the books have moved it aside, a tap slides it back.
#pragma once

#include <string_view>

#include "game/room/BaseManager.h"

namespace missions::church {

class ChurchOfficeManager : public game::BaseManager {
 public:
  void RestoreSceneState() override;
  void DoCombination(const game::GridItem& item, const game::Interactable& hotspot) override;
  std::string_view Sequence() const override;
  const engine::HandlerTable* Handlers() const override;

  void PickUpAllen();
  void PickUpGloves();
  void ClickLibrary();
  void ClickMechanism();
  void ToAisle();
  void ToPuzzle();

 private:
  void ReturnAllen();
  void ReturnGloves();
  void ReturnMasterKey();
  void EndMove();

  bool moving = false;
};

}  // namespace missions::church
