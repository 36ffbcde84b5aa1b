/*
 * Shows one found collectible and offers two ways out: Close drops the modal in place, while
 * OnClickViewMore drops it and loads another scene. Show raises Parameters::SHOWING_MODAL and
 * Destroy lowers it again. Both exits share closing_, so whichever comes first is the one that
 * runs.
 */
#include "game/modal/CollectableModal.h"

#include "engine/Label.h"
#include "engine/Object.h"
#include "engine/Skeleton.h"
#include "engine/World.h"
#include "game/Constants.h"
#include "game/ads/AdsManager.h"
#include "game/config/Parameters.h"
#include "game/inventory/ItemPicture.h"
#include "game/menu/MenuController.h"
#include "game/state/Tools.h"
#include "game/text/Texts.h"

namespace game {

LOOSE_ENDS_HANDLERS(CollectableModal, engine::Component, OnClickViewMore, Close)

void CollectableModal::OnCreate() {
  ModalBase::OnCreate();
  GetObject().SetName("CollectableModal");
  if (engine::Object* o = GetObject().FindDeep("Glow")) glow = o->Get<engine::Skeleton>();
  itemImage = GetObject().FindDeep("ItemImage");
  itemName = LabelAt("ItemName");
}

void CollectableModal::OnFirstFrame() {
  if (!glow) return;
  glow->Play(0, "glow-1", true);
  glow->Play(1, "glow-2", true);
}

// closing_ is tested first because TakeEscape uses up the press it finds.
void CollectableModal::OnFrame() {
  if (!closing_ && TakeEscape()) Close();
}

// pName serves twice, as the text key of the label and as the picture name in kAtlas, so both must
// exist under the same name.
void CollectableModal::Show(std::string_view pName) {
  Parameters::SHOWING_MODAL = true;
  Showing = true;
  if (MenuController* menu = MenuController::instance()) PlayMenuSound(menu->collectibleFound);
  if (itemName) itemName->SetText(Tools::GetString(pName));
  if (itemImage) ShowSheetPicture(*itemImage, kAtlas, pName, ItemPictureSize(*itemImage, 300));
  FadeBackdrop(0.7f, 0);
}

void CollectableModal::OnClickViewMore() {
  if (closing_) return;
  closing_ = true;
  engine::World& world = GetWorld();
  AdsManager::Instance(world).HideBanner();
  // Nothing in the game slows time down, so there is no time scale to put back to normal speed.
  MenuController& menu = MenuController::Ensure(world);
  PlayMenuSound(menu.buttonClick);
  Destroy();
  Showing = false;
  // The current mission and BackToGame are stored before the scene load is asked for. After
  // Destroy the method works only with statics and the menu reference taken earlier, not with its
  // own members.
  Parameters::SELECTED_MISSION = Tools::GetCurrentMission();
  Parameters::BackToGame = true;
  menu.DestroyAudioSources();
  menu.LoadAsyncScene(SCENE_DUMMY);
}

// There is no fade here, unlike in the fading modals: the object is given up at once.
void CollectableModal::Close() {
  if (closing_) return;
  closing_ = true;
  Destroy();
  Showing = false;
}

void CollectableModal::Destroy() {
  Parameters::SHOWING_MODAL = false;
  GetObject().Destroy();
}

}  // namespace game
