// The yes/no modal of the menus, the hint offer and the account screens: a question on fax paper whose backdrop
// closes it too, and which may leave the right half of the screen to a banner.
#pragma once

#include <string_view>

#include "game/modal/QuestionModal.h"

namespace game {

class GenericUIModal : public QuestionModal {
 public:
  static inline bool Showing = false;
  static constexpr std::string_view kTemplate = "Prefabs/Common/GenericUIModal";

  void OnCreate() override;
  const engine::HandlerTable* Handlers() const override;

  // The buttons read "Yes" and "No".
  void Show(std::string_view pTitle, std::string_view pBody, Action posCallback);
  void Show(std::string_view pTitle, std::string_view pBody, std::string_view pButTextPositive,
            std::string_view pButTextNegative, Action posCallback, Action negCallback);
  void ConfigureForExit();
  // A click on the backdrop: the close action, then the modal closes.
  void ClosedPanel();
  void Close() override;

  Action closeCallback;

 protected:
  void SetShowing(bool showing) override { Showing = showing; }
};

}  // namespace game
