/*
 * Runs a commercial as a modal with a countdown. Open makes it from its template and starts
 * Countdown, which lowers `left` once a second and has ShowTime redraw both labels. Close may come
 * at any moment and reports the advert as watched only if `left` has reached zero.
 */
#include "game/ads/StandInAdvert.h"

#include <string>
#include <vector>

#include <spdlog/spdlog.h>

#include "engine/Label.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "game/menu/MenuController.h"
#include "game/text/Texts.h"

namespace game {

LOOSE_ENDS_HANDLERS(StandInAdvert, FadingModal, Close)

StandInAdvert* StandInAdvert::Open(engine::World& world, bool rewarded, std::function<void(bool watched)> closed) {
  engine::Object* made = world.Instantiate(kTemplate);
  StandInAdvert* advert = made ? made->Get<StandInAdvert>() : nullptr;
  if (!advert) {
    spdlog::error("The template {} has no advert", kTemplate);
    // `closed` does not run on this path; the null result is the caller's only sign of failure.
    if (made) made->Destroy();
    return nullptr;
  }
  advert->rewarded = rewarded;
  advert->left = rewarded ? REWARDED_SECONDS : INTERSTITIAL_SECONDS;
  advert->closed_ = std::move(closed);
  advert->FadingModal::Open();
  advert->ShowTime();
  advert->Start(advert->Countdown());
  return advert;
}

void StandInAdvert::OnCreate() {
  FadingModal::OnCreate();
  GetObject().SetName("StandInAdvert");
  // The break cuts in: the room goes dark at once, as a television's picture changes.
  backdropSeconds = 0;
  timer_ = LabelAt("Timer");
  stamp_ = LabelAt("BtnCloseText");
}

void StandInAdvert::ShowTime() {
  if (timer_) {
    if (left > 0)
      timer_->SetText(Tools::GetString("advert_countdown", std::vector<std::string>{std::to_string(left)}));
    else
      timer_->SetKey(rewarded ? "advert_paid" : "advert_over");
  }
  if (stamp_) stamp_->SetKey(left > 0 ? "advert_skip" : "advert_close");
}

engine::Routine StandInAdvert::Countdown() {
  while (left > 0) {
    co_await engine::Seconds(1);
    --left;
    ShowTime();
  }
}

void StandInAdvert::Close() {
  // A second press during the closing fade neither repeats the sound nor reports again.
  if (Closing()) return;
  if (MenuController* menu = MenuController::instance()) PlayMenuSound(menu->buttonSwitch2);
  const bool watched = left <= 0;
  // Taken out of the member before the base class closes, so the call below needs nothing from
  // this object.
  auto closed = std::move(closed_);
  closed_ = nullptr;
  FadingModal::Close();
  if (closed) closed(watched);
}

}  // namespace game
