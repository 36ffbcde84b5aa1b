// Asks the player for a rating of the game; the positive button runs the caller's action.
#pragma once

#include <string_view>

#include "game/modal/FadingModal.h"

namespace game {

class RateModal : public FadingModal {
 public:
  static inline bool Showing = false;
  static constexpr std::string_view kTemplate = "Prefabs/Common/RateModal";

  void OnCreate() override;
  const engine::HandlerTable* Handlers() const override;

  void Show(Action posCallback);
  void OnClickPositive();

  Action possitiveCallback;

 protected:
  void SetShowing(bool showing) override { Showing = showing; }
};

}  // namespace game
