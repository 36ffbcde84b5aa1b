/*
 * Shows a countdown and ends in one of two actions. Show opens the modal and starts the routine;
 * reaching zero runs positiveCallback, declining runs negativeCallback, and both then go through
 * Close.
 */
#include "game/modal/InterRewardedModal.h"

#include "engine/Label.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "game/ads/AdsManager.h"
#include "game/menu/MenuController.h"
#include "game/text/Texts.h"

namespace game {

LOOSE_ENDS_HANDLERS(InterRewardedModal, FadingModal, OnClickNegative)

void InterRewardedModal::OnCreate() {
  FadingModal::OnCreate();
  GetObject().SetName("InterRewardedModal");
  // The backdrop is set, not faded.
  backdropSeconds = 0;
  timer = LabelAt("Timer");
  // Written here so that the label already holds the starting number when the modal opens.
  ShowTime();
}

void InterRewardedModal::ShowTime() {
  if (timer) timer->SetText(Tools::GetString("ad_starting", std::vector<std::string>{std::to_string(time)}));
}

void InterRewardedModal::Show(Action posCallback, Action negCallback) {
  positiveCallback = std::move(posCallback);
  negativeCallback = std::move(negCallback);
  Open();
  countdown_ = Start(Countdown());
}

engine::Routine InterRewardedModal::Countdown() {
  // The label goes from 3 to 2, 1 and 0, one second apart, and the action follows right after 0 is
  // shown.
  while (time > 0) {
    co_await engine::Seconds(1);
    --time;
    ShowTime();
  }
  const Action callback = positiveCallback;
  if (callback) callback();
  Close();
}

void InterRewardedModal::OnClickNegative() {
  if (Closing()) return;
  if (MenuController* menu = MenuController::instance()) PlayMenuSound(menu->buttonSwitch2);
  const Action callback = negativeCallback;
  if (callback) callback();
  Close();
}

void InterRewardedModal::Close() {
  if (Closing()) return;
  // Stopped before the fade starts, so a declined countdown cannot reach positiveCallback while
  // the modal fades out.
  countdown_.Stop();
  AdsManager::Instance(GetWorld()).HideBanner();
  FadingModal::Close();
}

}  // namespace game
