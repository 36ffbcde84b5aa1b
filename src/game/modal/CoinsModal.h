// A question about the player's coins: a title, a body and two labelled buttons with optional actions. With no
// action at all it is a notice with one centred button.
#pragma once

#include <string_view>

#include "game/modal/FadingModal.h"

namespace game {

class CoinsModal : public FadingModal {
 public:
  static inline bool Showing = false;
  static constexpr std::string_view kTemplate = "Prefabs/Common/CoinsModal";
  static constexpr float kSingleButtonX = -116;

  void OnCreate() override;
  const engine::HandlerTable* Handlers() const override;

  // The buttons read "Yes" and "No"; no negative action.
  void Show(std::string_view pTitle, std::string_view pBody, Action posCallback);
  void Show(std::string_view pTitle, std::string_view pBody, std::string_view pButTextPositive,
            std::string_view pButTextNegative, Action posCallback, Action negCallback);
  void OnClickPositive();
  // With a negative action the modal stays open: the action closes it if it wants.
  void OnClickNegative();

  engine::Label* title = nullptr;
  engine::Label* body = nullptr;
  engine::Label* butPositiveText = nullptr;
  engine::Label* butNegativeText = nullptr;
  engine::Object* buttonPos = nullptr;
  engine::Object* buttonNeg = nullptr;
  engine::Object* coins = nullptr;
  Action possitiveCallback;
  Action negativeCallback;

 protected:
  void SetShowing(bool showing) override { Showing = showing; }
};

}  // namespace game
