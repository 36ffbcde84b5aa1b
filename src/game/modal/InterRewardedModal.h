// Counts down three seconds before an advert, then runs the caller's action; the player may decline first.
#pragma once

#include <string_view>

#include "engine/Routine.h"
#include "game/modal/FadingModal.h"

namespace game {

class InterRewardedModal : public FadingModal {
 public:
  static inline bool Showing = false;
  static constexpr std::string_view kTemplate = "Prefabs/Common/InterRewardedModal";

  void OnCreate() override;
  const engine::HandlerTable* Handlers() const override;

  void Show(Action posCallback, Action negCallback);
  void OnClickNegative();
  // Closing, by any way, stops the countdown.
  void Close() override;

  engine::Label* timer = nullptr;
  int time = 3;
  Action positiveCallback;
  Action negativeCallback;

 protected:
  void SetShowing(bool showing) override { Showing = showing; }

 private:
  engine::Routine Countdown();
  void ShowTime();
  engine::RoutineHandle countdown_;
};

}  // namespace game
