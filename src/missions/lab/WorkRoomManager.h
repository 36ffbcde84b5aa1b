// The lab's work room: the rat's terrarium where the four drugs are tried, the cabinet with the bottles, the monster's
// cages, the lampreys' tank where the win is shown, and the coat, the pipet and the body. It is also the room where a
// lost mission ends with the police.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Tween.h"
#include "game/room/BaseManager.h"

namespace missions::lab {

class WorkRoomManager : public game::BaseManager {
 public:
  void OnFirstFrame() override;
  void OnFixedStep() override;
  void OnEnd() override;
  void RestoreSceneState() override;
  void DoCombination(const game::GridItem& item, const game::Interactable& hotspot) override;
  const engine::HandlerTable* Handlers() const override;

  void PickUpPipet();
  void PickUpMedicCoat();
  void PickUpDeadBody();
  void ClickDoor();
  void ClickComputer();
  void ClickBodyFloating();
  void ClickAquarium();
  void ClickTerrain();
  void ClickCages();
  void ClickCabinet();
  void CheckLost();

  bool aqEmpty = false;
  bool eatingBody = false;
  std::vector<int> randoms;
  float time = 0;
  bool animating = false;
  engine::Handle<engine::Tween> ratSequence;
  engine::RoutineHandle runningRatRoutine;

 private:
  void ReturnPipette(bool full);
  void ReturnCoat();
  void TestOnRat();
  void Drink(std::unique_ptr<engine::Tween> then);
  void SwapPipets();
  void OpenShelf();
  void FeedTheMonster();
  void CheckSuccess();
  void RestoreFloatingBody();
  void RestoreLampreys();
  engine::Routine RunningRat();
  engine::Routine RatRunsAfterDrink();
  engine::Routine MonsterPart();
  engine::Routine SwimLampreys(bool excited);
  engine::Routine EatTheBody();
  engine::Routine MonsterEats();
};

}  // namespace missions::lab
