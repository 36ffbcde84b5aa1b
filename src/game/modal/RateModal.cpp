#include "game/modal/RateModal.h"

#include "engine/Object.h"
#include "game/menu/MenuController.h"

namespace game {

LOOSE_ENDS_HANDLERS(RateModal, FadingModal, OnClickPositive)

void RateModal::OnCreate() {
  FadingModal::OnCreate();
  GetObject().SetName("RateModal");
}

void RateModal::Show(Action posCallback) {
  possitiveCallback = std::move(posCallback);
  Open();
}

void RateModal::OnClickPositive() {
  if (Closing()) return;
  if (MenuController* menu = MenuController::instance()) PlayMenuSound(menu->buttonSwitch1);
  if (possitiveCallback) {
    const Action callback = possitiveCallback;
    callback();
  }
  Close();
}

}  // namespace game
