/*
 * Shows the controls help at once and, when closed by button or Escape, tells its opener through
 * closeCallback. Show and Close both use 0 s fades, with FADING_MODAL raised until the fade's
 * callback lowers it.
 */
#include "game/modal/ControlsUIModal.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "game/config/Parameters.h"
#include "game/menu/MenuController.h"
#include "game/modal/CanvasGroupFader.h"

namespace game {

void ControlsUIModal::OnCreate() {
  ModalBase::OnCreate();
  GetObject().SetName("ControlsUIModal");
}

void ControlsUIModal::OnFrame() {
  if (TakeEscape()) ClickBack();
}

// The speed is ignored. Without a fader EndFadeIn is called directly, so FADING_MODAL does not
// stay raised.
void ControlsUIModal::Show(float, Action pCloseCallback) {
  Parameters::SHOWING_MODAL = true;
  Parameters::FADING_MODAL = true;
  closeCallback = std::move(pCloseCallback);
  if (canvasGroupFader)
    canvasGroupFader->FadeIn([this] { EndFadeIn(); }, 0);
  else
    EndFadeIn();
  Showing = true;
}

void ControlsUIModal::EndFadeIn() {
  Parameters::FADING_MODAL = false;
}

void ControlsUIModal::Close() {
  Parameters::FADING_MODAL = true;
  if (canvasGroupFader)
    canvasGroupFader->FadeOut([this] { Destroy(); }, 0);
  else
    Destroy();
  Showing = false;
  Parameters::SHOWING_MODAL = false;
  // Runs last, after Showing and SHOWING_MODAL are lowered, and from a copy so that the callback
  // may change the field.
  if (closeCallback) {
    const Action callback = closeCallback;
    callback();
  }
}

void ControlsUIModal::Destroy() {
  Parameters::SHOWING_MODAL = false;
  Parameters::FADING_MODAL = false;
  GetObject().Destroy();
}

void ControlsUIModal::ClickBack() {
  if (MenuController* menu = MenuController::instance()) PlayMenuSound(menu->buttonClick);
  Close();
}

LOOSE_ENDS_HANDLERS(ControlsUIModal, engine::Component, ClickBack, Close)

}  // namespace game
