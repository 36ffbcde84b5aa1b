// A question on a sheet of fax paper: a title, a body and two stamped buttons, each answer running the caller's
// action before the modal closes. With no action at all it is a notice with one centred button. The yes/no modal of
// the menus, the coins prompt and the rating prompt are such questions.
#pragma once

#include <string_view>

#include "game/modal/FadingModal.h"

namespace engine {
class Label;
}

namespace game {

class QuestionModal : public FadingModal {
 public:
  static constexpr float kSingleButtonX = -116;

  void OnCreate() override;
  const engine::HandlerTable* Handlers() const override;

  void OnClickPositive();
  // With a negative action the modal stays open: the action closes it if it wants.
  void OnClickNegative();

  engine::Label* title = nullptr;
  engine::Label* body = nullptr;
  engine::Label* butPositiveText = nullptr;
  engine::Label* butNegativeText = nullptr;
  engine::Object* buttonPos = nullptr;
  engine::Object* buttonNeg = nullptr;
  Action possitiveCallback;
  Action negativeCallback;

 protected:
  // Writes the question and its answers on the sheet and opens it. A notice without a title keeps no rule under
  // nothing.
  void Ask(std::string_view pTitle, std::string_view pBody, std::string_view pButTextPositive,
           std::string_view pButTextNegative, Action posCallback, Action negCallback);
  // Opens with the words the template gives, running the action on the positive answer.
  void Ask(Action posCallback);
};

}  // namespace game
