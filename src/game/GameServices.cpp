/*
 * Connects the overlay, speech, scene and controller hook tables to the classes that do the work.
 * Each lambda looks up its target when it is called, not when it is installed, so a hook follows
 * whichever game, overlay or menu exists at that moment. Hooks that need the overlay or the menu
 * do nothing, or answer false, while there is none; those that reach the world need a running
 * game, because Game::Current() throws without one.
 */
#include "game/GameServices.h"

#include "game/Game.h"
#include "game/ads/AdsManager.h"
#include "game/config/Parameters.h"
#include "game/controller/GameController.h"
#include "game/controller/MissionEnd.h"
#include "game/cues/Spotlights.h"
#include "game/dialog/DialogController.h"
#include "game/dialog/DialogHooks.h"
#include "game/hud/HUD.h"
#include "game/hud/HudHooks.h"
#include "game/menu/MenuController.h"
#include "game/modal/GenericUIModal.h"
#include "game/scene/AutoFade.h"
#include "game/scene/LoadScene.h"
#include "game/scene/ServiceHooks.h"
#include "game/text/Texts.h"
#include "game/ui/UICursor.h"

namespace game {

namespace {

// Searches the overlay's children at every call, so no pointer outlives a destroyed overlay.
// Callers must test for null.
DialogController* Speech() {
  if (!HUD::Exists()) return nullptr;
  return HUD::Instance()->GetObject().GetInChildren<DialogController>();
}

}  // namespace

void PlaceSpeechAtTop(bool top) {
  if (DialogController* speech = Speech()) speech->PlaceLineAtTop(top);
}

// Returns null when the template cannot be made or carries no GenericUIModal; neither callback is
// handed on then, so the caller gets no answer and must check the result.
engine::Object* AskYesNo(std::string_view title, std::string_view body, std::string_view yes, std::string_view no,
                         std::function<void()> onYes, std::function<void()> onNo) {
  engine::Object* made = Game::Current().World().Instantiate(GenericUIModal::kTemplate);
  GenericUIModal* modal = made ? made->Get<GenericUIModal>() : nullptr;
  if (!modal) return nullptr;
  // The modalShowing hook below finds a modal by its object's name, so this name has to stay
  // fixed.
  made->SetName("GenericUIModal");
  modal->Show(title, body, yes, no, std::move(onYes), std::move(onNo));
  return made;
}

void InstallGameServices() {
  HudHooks& hud = Hooks();
  hud.loadScene = [](std::string_view scene) { Tools::LoadScene(scene); };
  hud.fadingOut = [] { return AutoFade::FadingOut; };
  hud.fading = [] { return AutoFade::Fading(); };
  hud.overlayDestroyed = AutoFade::OverlayDestroyed;
  hud.modalShowing = [](std::string_view name) { return Game::Current().World().Find(name) != nullptr; };

  DialogHooks& speech = dialogHooks();
  speech.showingModal = [] { return Parameters::SHOWING_MODAL; };
  speech.setShowingModal = [](bool showing) { Parameters::SHOWING_MODAL = showing; };
  // Instance(world) makes the advert manager if none is kept yet, so the first request may also
  // start the advert service.
  speech.showRewardedAd = [](std::function<void(bool earned)> done) {
    AdsManager::Instance(Game::Current().World()).ShowRewardedAd(std::move(done));
  };
  speech.showInter = [](std::function<void(int result)> done) {
    AdsManager::Instance(Game::Current().World()).ShowInter(std::move(done));
  };
  speech.showingTimePassed = [] { return HUD::Exists() && HUD::Instance()->showingTimePassed; };
  speech.setCursorOver = [](bool over) {
    MenuController* menu = MenuController::instance();
    // A missing menu and a menu without a cursor both end as null here, and the call is then
    // ignored.
    if (UICursor* cursor = menu ? menu->cursor() : nullptr)
      cursor->SetCursor(over ? UICursor::Type::OVER : UICursor::Type::DEFAULT);
  };
  const auto setMultiTouch = [](bool enabled) { Game::Current().World().SetMultiTouch(enabled); };
  speech.setMultiTouch = setMultiTouch;
  // The question arrives by value, so its two callbacks can be moved on, while the texts are only
  // viewed during the call.
  speech.showYesNo = [](YesNoQuestion q) {
    return AskYesNo(q.title, q.body, q.yes, q.no, std::move(q.onYes), std::move(q.onNo));
  };

  ServiceHooks& services = Services();
  // Open answer options count as a dialog too, even when no line is being spoken.
  services.dialogShowing = [] {
    const DialogController* d = Speech();
    return d && (d->ShowingDialog || d->ShowingOptions);
  };
  services.killDialog = [] {
    if (DialogController* d = Speech()) d->Kill();
  };
  services.clickEmptyDialog = [] {
    if (DialogController* d = Speech()) d->ClickEmpty();
  };
  services.dropTextStore = [] { Texts::Drop(); };
  services.reloadLocalizedText = [] { Texts::ReloadLocalizedText(); };
  ControllerHooks& controller = ControllerServices();
  controller.showingSpotlights = [] { return Tools::showingSpotlights; };
  controller.showSpotlights = [] { Tools::ShowSpotlights(); };
  controller.showMonkeySpotlights = [] { Tools::ShowMonkeySpotlights(); };
  controller.pagerIconEffect = [] {
    if (HUD::Exists()) HUD::Instance()->PagerIconEffect(false);
  };
  controller.tutorialMaskShowing = [] { return HUD::Exists() && HUD::Instance()->TutorialMaskShowing(); };
  services.forceHideSpotlights = [] { Tools::ForceHideSpotlights(); };
  // The same lambda serves speech and scenes, so both switch the one setting of the current world.
  services.setMultiTouch = setMultiTouch;
  InstallOverlayServices();
  InstallMissionEnd();
}

}  // namespace game
