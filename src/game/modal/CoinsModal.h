// A question about the player's coins, with the coins drawn beside it on the sheet.
#pragma once

#include <string_view>

#include "game/modal/QuestionModal.h"

namespace game {

class CoinsModal : public QuestionModal {
 public:
  static inline bool Showing = false;
  static constexpr std::string_view kTemplate = "Prefabs/Common/CoinsModal";

  void OnCreate() override;

  // The buttons read "Yes" and "No"; no negative action.
  void Show(std::string_view pTitle, std::string_view pBody, Action posCallback);
  void Show(std::string_view pTitle, std::string_view pBody, std::string_view pButTextPositive,
            std::string_view pButTextNegative, Action posCallback, Action negCallback);

  engine::Object* coins = nullptr;

 protected:
  void SetShowing(bool showing) override { Showing = showing; }
};

}  // namespace game
