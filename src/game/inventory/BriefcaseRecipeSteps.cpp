/*
 * Carries out the steps of briefcase recipes by passing each one on: questions about items go to
 * ItemsManager, changes to the briefcase and its panel to the HUD, sounds to the GameController,
 * and speech, dialogs, pager hints and modals to the hooks. It keeps no state of its own, and a
 * step whose HUD, controller or hook is absent is skipped.
 */
#include "game/inventory/BriefcaseRecipeSteps.h"

#include "game/Game.h"
#include "game/controller/GameController.h"
#include "game/hud/HUD.h"
#include "game/hud/HudHooks.h"
#include "game/inventory/ItemsManager.h"

namespace game {

bool BriefcaseRecipeSteps::Holds(std::string_view item) {
  return ItemsManager::ContainsItem(item);
}

int BriefcaseRecipeSteps::CountHeld() {
  return static_cast<int>(ItemsManager::GetItems().size());
}

// The three false values switch off banner, sound and flight; withPoint decides whether AddItem
// also records the pick-up as progress.
void BriefcaseRecipeSteps::Add(std::string_view item, bool withPoint) {
  if (HUD* hud = HUD::Instance()) hud->AddItem(std::string(item), false, false, false, withPoint);
}

void BriefcaseRecipeSteps::Remove(std::string_view item) {
  if (HUD* hud = HUD::Instance()) hud->RemoveItem(std::string(item));
}

void BriefcaseRecipeSteps::Play(Clip clip) {
  if (GameController* controller = GameController::instance()) controller->PlaySound(clip);
}

void BriefcaseRecipeSteps::Say(std::string_view key) {
  Shout(key);
}

std::string BriefcaseRecipeSteps::SceneName() {
  return Game::Current().World().SceneName();
}

void BriefcaseRecipeSteps::CloseInventory() {
  if (HUD* hud = HUD::Instance()) hud->HideInventory();
}

void BriefcaseRecipeSteps::ClearCornerText() {
  if (HUD* hud = HUD::Instance()) hud->CleanCornerText();
}

void BriefcaseRecipeSteps::EndTutorialMask() {
  if (HUD* hud = HUD::Instance()) hud->EndCircle();
}

void BriefcaseRecipeSteps::ShowDialog(std::string_view dialog) {
  if (Hooks().showDialog) Hooks().showDialog(dialog);
}

void BriefcaseRecipeSteps::ShowPagerHint(std::string_view key) {
  if (Hooks().showPagerKey) Hooks().showPagerKey(key);
}

// Without the hook the answer is false, as if the modal were closed.
bool BriefcaseRecipeSteps::ModalShowing(std::string_view modal) {
  return Hooks().modalShowing && Hooks().modalShowing(modal);
}

void BriefcaseRecipeSteps::OpenModal(std::string_view modal, std::string_view argument) {
  if (Hooks().openModal) Hooks().openModal(modal, argument);
}

}  // namespace game
