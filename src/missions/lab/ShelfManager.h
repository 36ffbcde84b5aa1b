// The close-up of the work room's open cabinet: four numbered bottles, from which the pipet draws a drug. The pipet
// chosen on the cabinet comes along, still chosen, for the first tap on a bottle.
#pragma once

#include <string>

#include "game/room/BaseManager.h"

namespace missions::lab {

class ShelfManager : public game::BaseManager {
 public:
  void OnFirstFrame() override;
  void OnEnd() override;
  void DoCombination(const game::GridItem& item, const game::Interactable& hotspot) override;
  const engine::HandlerTable* Handlers() const override;

  void Exit();

  // The item that the player used on the cabinet, or none; read and cleared when the shelf opens.
  static inline std::string itemName;

 private:
  void ChooseCarriedItem(const std::string& item);
};

}  // namespace missions::lab
