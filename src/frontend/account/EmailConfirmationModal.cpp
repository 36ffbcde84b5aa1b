/*
 * Asks for the four-digit code sent by e-mail and has the backend check it. Show stores the
 * address and callbacks, PositiveClick sends address and code, and the answer leads to OnSuccess
 * or to a message that leaves the modal open for another try. waiting_ allows one request at a
 * time, attempt_ marks the answer that counts, and closed_ turns away clicks after closing.
 */
#include "frontend/account/EmailConfirmationModal.h"

#include "engine/Label.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "frontend/MenuHooks.h"
#include "frontend/account/AccountBackend.h"
#include "game/config/Parameters.h"
#include "game/menu/MenuController.h"
#include "game/state/Tools.h"
#include "game/text/Texts.h"
#include "game/ui/InputField.h"

namespace frontend {

LOOSE_ENDS_HANDLERS(EmailConfirmationModal, engine::Component, PositiveClick, NegativeClick, Close, RequireCodeAgain,
                    OnValueChanged, AnswerTimedOut)

void EmailConfirmationModal::OnCreate() {
  ModalBase::OnCreate();
  engine::Object& o = GetObject();
  // DummyManager::ModalOpen searches for this exact name, so the two must change together.
  o.SetName("EmailConfirmationModal");
  if (o.Parent()) o.SetSiblingIndex(o.Parent()->Children().size() - 1);
  body = LabelAt("Body");
  code = o.GetInChildren<game::InputField>();
  if (code) {
    code->characterLimit = 4;
    code->digitsOnly = true;
    code->Focus();
  }
}

void EmailConfirmationModal::Show(const std::string& pEmail, EmailModal::Confirmed pPosCallback,
                                  Action pResendCallback) {
  game::Parameters::SHOWING_MODAL = true;
  FadeBackdrop(0.7f, kBackdropFade);
  if (body) body->SetText(game::Tools::GetString("email_code_sent", std::vector<std::string>{pEmail}));
  email_ = pEmail;
  posCallback_ = std::move(pPosCallback);
  resendCallback_ = std::move(pResendCallback);
}

void EmailConfirmationModal::OnFrame() {
  if (closed_) return;
  engine::InputState& input = GetWorld().MutableInput();
  if (input.Down(engine::Key::Enter)) {
    // Consumed so that the same press does not also act on something else this frame.
    input.Consume(engine::Key::Enter);
    PositiveClick();
  } else if (TakeEscape()) {
    NegativeClick();
  }
}

void EmailConfirmationModal::PositiveClick() {
  if (closed_ || waiting_) return;
  const std::string typed = code ? code->Value() : "";
  // Only an empty field is stopped here; a shorter code such as "12" is sent, and the backend
  // decides.
  if (typed.empty()) {
    Hooks().ShowNotibar(Text("modal_code_valid_error_2"), 3);
    return;
  }
  AccountBackend* backend = AccountBackend::Current();
  if (!backend) {
    Hooks().ShowNotibar(Text("generic_error"), 3);
    return;
  }
  waiting_ = true;
  const int attempt = ++attempt_;
  Invoke("AnswerTimedOut", kAnswerTimeout);
  backend->Ask("sign/confirm", Json::array({email_, typed}),
               [self = engine::Handle<EmailConfirmationModal>(this), attempt](const Json& values) {
                 EmailConfirmationModal* modal = self.Get();
                 // After a timeout a second press becomes attempt 2, so a late answer to attempt 1
                 // is dropped although waiting_ is true again.
                 if (!modal || modal->closed_ || attempt != modal->attempt_ || !modal->waiting_) return;
                 modal->waiting_ = false;
                 modal->CancelInvoke("AnswerTimedOut");
                 // An empty array or a first value of false counts as a wrong code.
                 const bool match = values.is_array() && !values.empty() && values[0] == true;
                 if (match)
                   modal->OnSuccess();
                 else
                   Hooks().ShowNotibar(Text("email_code_error"), 3);
               });
}

void EmailConfirmationModal::AnswerTimedOut() {
  if (!waiting_) return;
  waiting_ = false;
  Hooks().ShowNotibar(Text("generic_error"), 3);
}

void EmailConfirmationModal::OnSuccess() {
  // Copied first, because Close destroys the object that owns these members.
  const EmailModal::Confirmed callback = posCallback_;
  const std::string address = email_;
  Close();
  if (game::MenuController* menu = game::MenuController::instance()) PlayMenuSound(menu->buttonSwitch1);
  if (callback) callback(address);
}

void EmailConfirmationModal::RequireCodeAgain() {
  if (closed_) return;
  const Action resend = resendCallback_;
  // Close clears SHOWING_MODAL, so it has to come before a callback that may open another modal.
  Close();
  if (resend) resend();
}

// Runs neither callback, so backing out is not reported as a failed sign-in.
void EmailConfirmationModal::NegativeClick() {
  if (closed_) return;
  if (game::MenuController* menu = game::MenuController::instance()) PlayMenuSound(menu->buttonSwitch2);
  Close();
}

void EmailConfirmationModal::Close() {
  if (closed_) return;
  closed_ = true;
  game::Parameters::SHOWING_MODAL = false;
  GetObject().Destroy();
}

}  // namespace frontend
