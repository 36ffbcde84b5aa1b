/*
 * Runs the pause window, which opens and closes with zero-length fades and holds shared state
 * while it is up: the hidden back button, multi-touch off, Parameters::SHOWING_MODAL, the static
 * showing flag and the banner. Show sets that state, and both Close and CleanGameplay undo it, so
 * a change to one belongs in the others too. Resume and options end in Close and keep the room,
 * while the menu and the mission briefing go through Leave, which tears the room down and loads
 * another scene.
 */
#include "game/modal/PauseModal.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "game/Constants.h"
#include "game/ads/AdsManager.h"
#include "game/config/Parameters.h"
#include "game/controller/GameController.h"
#include "game/menu/MenuController.h"
#include "game/modal/CanvasGroupFader.h"
#include "game/modal/ConfigurationModal.h"
#include "game/room/Fades.h"
#include "game/scene/AutoFade.h"
#include "game/scene/ServiceHooks.h"
#include "game/state/Tools.h"

namespace game {

void PauseModal::OnCreate() {
  ModalBase::OnCreate();
  GetObject().SetName("PauseModal");
  MoveContentLeft();
}

void PauseModal::Show(Action pCloseCallback) {
  Tools::HideBackButton();
  if (Services().setMultiTouch) Services().setMultiTouch(false);
  Parameters::SHOWING_MODAL = true;
  showing = true;
  closeCallback = std::move(pCloseCallback);
  fading = true;
  // Even a fade of 0 s completes only at the next tween update, so fading stays true until then
  // and a Close or ClickOptions arriving earlier is ignored.
  FadeBackdrop(0.5f, 0, [this] { EndShow(); });
  if (canvasGroupFader) canvasGroupFader->FadeIn({}, 0);
  AdsManager::Instance(GetWorld()).ShowBannerRight();
}

void PauseModal::Close() {
  if (fading) return;
  Tools::ShowBackButton();
  if (Services().setMultiTouch) Services().setMultiTouch(true);
  Parameters::SHOWING_MODAL = false;
  showing = false;
  FadeBackdrop(0, 0, [this] { Destroy(); });
  if (GetObject().Destroying()) return;
  // Without a fader the callback is called directly, so the opener still hears of the closing.
  if (canvasGroupFader)
    canvasGroupFader->FadeOut(closeCallback, 0);
  else if (closeCallback)
    closeCallback();
  AdsManager::Instance(GetWorld()).HideBanner();
}

void PauseModal::Destroy() {
  GetObject().Destroy();
}

void PauseModal::ClickResume() {
  if (MenuController* menu = MenuController::instance()) PlayMenuSound(menu->buttonClick);
  Close();
}

void PauseModal::ClickOptions() {
  // The check of fading matters because Close would refuse during opening, and the options would
  // then come up over a pause that is still there.
  if (Parameters::FADING_MODAL || fading) return;
  if (MenuController* menu = MenuController::instance()) PlayMenuSound(menu->buttonClick);
  Close();
  // Close has just started to show the back button; this cancels that fade and hides the button
  // again for the options.
  Tools::HideBackButton();
  engine::Object* made = GetWorld().Instantiate(ConfigurationModal::kSimpleTemplate);
  if (!made) return;
  if (auto* options = made->Get<ConfigurationModal>()) {
    options->avoidClose = false;
    options->Show(0, Action{});
  }
}

void PauseModal::MainMenu() {
  Leave(SCENE_MENU);
}

void PauseModal::MissionDetails() {
  Leave(SCENE_MISSION_DETAIL);
}

void PauseModal::CleanGameplay() {
  if (MenuController* menu = MenuController::instance()) menu->DestroyAudioSource(menu->mainMenu.name);
  // The pause goes with the room it paused, but as a closed modal: the screens after it must not find it still open.
  Tools::ShowBackButton();
  if (Services().setMultiTouch) Services().setMultiTouch(true);
  Parameters::SHOWING_MODAL = false;
  showing = false;
  AdsManager::Instance(GetWorld()).HideBanner();
  // Destroyed directly and not through Close, so closeCallback does not run when the room is left
  // and an opening fade cannot refuse it.
  GetObject().Destroy();
  ServiceHooks& hooks = Services();
  if (hooks.cancelMonkeyCode) hooks.cancelMonkeyCode();
  if (hooks.destroyOverlay) hooks.destroyOverlay();
  // Whatever the overlay was fading goes with it.
  AutoFade::OverlayDestroyed();
  if (GameController* controller = GameController::instance()) {
    // The sounds are ended through the controller, so this has to come before the controller
    // itself goes.
    controller->DestroyAudioSources();
    GameController::Destroy();
  }
  if (hooks.dropTextStore) hooks.dropTextStore();
  if (hooks.destroySnowParticles) hooks.destroySnowParticles();
}

void PauseModal::Leave(std::string_view scene) {
  MenuController& menu = MenuController::Ensure(GetWorld());
  menu.PlaySound(menu.buttonClick, false);
  CleanGameplay();
  menu.LoadAsyncScene(scene);
  if (Tools::GetCurrentMission() == "Disassembly") Tools::SetPrefInt("disassemblyAlarmCt", 0);
  // The answer is ignored because the scene load has already been requested; the room managers
  // instead load from inside this callback.
  AdsManager::Instance(GetWorld()).ShowInter([](int) {});
}

LOOSE_ENDS_HANDLERS(PauseModal, engine::Component, ClickResume, ClickOptions, MainMenu, MissionDetails, Close)

}  // namespace game
