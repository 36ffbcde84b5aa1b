// The side chapel by the confessional, where the job starts and where the police find the fixer when it goes wrong:
// the penitent slumped behind the confessional's curtain with his green rosary, the lamp whose bulb can be taken,
// the organ with its screwed front panel, and the stone angel. The paper that the organ blows out lands here.
#pragma once

#include <string_view>

#include "engine/Handle.h"
#include "game/room/BaseManager.h"

namespace engine {
class Skeleton;
}

namespace missions::church {

class ConfessionaryManager : public game::BaseManager {
 public:
  void RestoreSceneState() override;
  void DoCombination(const game::GridItem& item, const game::Interactable& hotspot) override;
  std::string_view Sequence() const override;
  const engine::HandlerTable* Handlers() const override;

  void PickUpDeadBody();
  void PickUpRosary();
  void PickUpPaper();
  void ClickLight();
  void ChangeLight();
  void ClickOrgan();
  void ClickAngel();
  void ClickPanelOff();
  void ToAisle();
  void ToRight();
  void PutPanelBack();
  void ReturnRosary();
  void ReturnPaper();
  void CheckLost();
  void DoPaperEffect();
  void OpenOrgan();

  // True from the paper's take-off until a second after it lands: the room takes no clicks meanwhile.
  bool throwingPaper = false;
  engine::Handle<engine::Skeleton> paperAnimation;

 private:
  void PaperLanded(std::string_view animation);
  void UnscrewPanel();
};

}  // namespace missions::church
