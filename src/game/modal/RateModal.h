// Asks the player for a rating of the game, in the words its template gives; the positive button runs the caller's
// action, the other only closes.
#pragma once

#include <string_view>

#include "game/modal/QuestionModal.h"

namespace game {

class RateModal : public QuestionModal {
 public:
  static inline bool Showing = false;
  static constexpr std::string_view kTemplate = "Prefabs/Common/RateModal";

  void OnCreate() override;
  void Show(Action posCallback) { Ask(std::move(posCallback)); }

 protected:
  void SetShowing(bool showing) override { Showing = showing; }
};

}  // namespace game
