// The second step of the e-mail sign-in: the player types the four-digit code mailed to the address, and the
// backend says whether it is the one it sent. A confirmed code hands the address back to the account screen; the
// resend button starts again from a new address.
#pragma once

#include <string>
#include <string_view>

#include "frontend/account/EmailModal.h"

namespace frontend {

class EmailConfirmationModal : public game::ModalBase {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/Common/EmailConfirmationModal";
  static constexpr float kAnswerTimeout = 15;

  void OnCreate() override;
  void OnFrame() override;
  const engine::HandlerTable* Handlers() const override;

  void Show(const std::string& pEmail, EmailModal::Confirmed pPosCallback, Action pResendCallback);
  void PositiveClick();
  void NegativeClick();
  void Close();
  void RequireCodeAgain();
  void OnValueChanged() {}
  void OnSuccess();
  // No answer came in time.
  void AnswerTimedOut();
  bool Waiting() const { return waiting_; }

  engine::Label* body = nullptr;
  game::InputField* code = nullptr;

 private:
  std::string email_;
  EmailModal::Confirmed posCallback_;
  Action resendCallback_;
  bool waiting_ = false;
  int attempt_ = 0;
  bool closed_ = false;
};

}  // namespace frontend
