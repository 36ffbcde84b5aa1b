// The living room, where the job starts and where a restart brings the fixer back: the closet, the carpet over the
// loose floorboards, the painting on its hinge before the wall safe, the record player, and the doors to the kitchen
// and the basement. Two of the house's wrong hiding places are here.
#pragma once

#include "game/room/BaseManager.h"

namespace missions::house {

class LivingManager : public game::BaseManager {
 public:
  void OnFirstFrame() override;
  void RestoreSceneState() override;
  void DoCombination(const game::GridItem& item, const game::Interactable& hotspot) override;
  const engine::HandlerTable* Handlers() const override;

  void ClickCloset();
  void ClickCarpet();
  void ClickPicture();
  void ClickSafe();
  void ClickVinyl();
  void PlayJazz();
  void OpenWood();
  void PutWoodBack();
  void GoToKitchen();
  void GoToBasement();
  void ClickRecords();
  void ClickCup();
  void ClickSofa();
  void ClickLamp();
  void ClickPoster();
  void ClickDrawer();
  void ClickTapes();
  void ClickBowl();
  void ClickPictures();
  void ClickBooks();
  void ClickAshtray();
  void ClickDrawers();
  void ClickBox();
  void EndCloset() { openingCloset_ = false; }
  void EndCarpet() { openingCarpet_ = false; }
  void EndPicture() { openingPicture_ = false; }

 private:
  void ForceWood();
  void BodyIntoFloor();
  void BodyIntoCloset();

  bool openingCloset_ = false;
  bool openingCarpet_ = false;
  bool openingPicture_ = false;
};

}  // namespace missions::house
