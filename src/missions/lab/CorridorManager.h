// The lab's corridor: the security guard at his newspaper beside the coffee jar, the cages, the metal tube and the
// card-locked door to the engine room. The guard is drawn from his four state flags whenever the corridor opens; what
// his coffee did to him shows there, and a guard gone wrong loses the mission once the player walks out.
#pragma once

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Skeleton.h"
#include "engine/Tween.h"
#include "game/room/BaseManager.h"

namespace missions::lab {

class CorridorManager : public game::BaseManager {
 public:
  static constexpr int MAX_COFFEE = 10;

  void OnFirstFrame() override;
  void OnFixedStep() override;
  void OnEnd() override;
  void RestoreSceneState() override;
  void DoCombination(const game::GridItem& item, const game::Interactable& hotspot) override;
  const engine::HandlerTable* Handlers() const override;

  void PickUpTube();
  void PickUpSecurityCard();
  void ClickCoffeeJar();
  void ClickGuard();
  void ExitGuardConversation();
  void ShowZombieGuardOptions();
  void ShowParanoidGuardOptions();
  void ShowIdleGuardOptions();
  void ClickSecurityDoor();
  void ClickDoor();

  bool idle = false;
  int rnd = 5;
  float time = 0;
  bool animatingIdle = false;
  bool guardTalking = false;
  engine::Handle<engine::Object> mouth;
  engine::Handle<engine::Skeleton> mouthAnimation;
  engine::Handle<engine::Tween> sequenceParanoid;

 private:
  bool Dead() const;
  bool Asleep() const;
  bool Zombie() const;
  bool Paranoid() const;
  bool AnyState() const;
  bool Shows(std::string_view name) const;
  void Talk(const char* dialog, const char* menu);
  void HideMouth();
  void ShowMouth();
  void StartHeadSequence();
  void DoGuardDead(bool hit, bool paranoid);
  void ServeCoffee(bool drugged);
  void StrikeGuard(bool paranoid);
  void ReturnTube();
  void ReturnCard();
  void OpenOrLockDoor();
  void BodyInTheCages();
  engine::Routine TurnThePage();
};

}  // namespace missions::lab
