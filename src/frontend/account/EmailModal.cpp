/*
 * Takes the typed address from the field to a filed request and on to the code modal. Show either
 * opens the sheet or, when a request is still pending, passes its callbacks straight to the next
 * step. PositiveClick checks the address, waits for the backend's sign-on and sends two key
 * commands; the answer to the second stores the address and opens the code modal. That answer can
 * come long after this modal has closed, so the lambdas carry copies of the address and callbacks
 * and never touch the modal itself.
 */
#include "frontend/account/EmailModal.h"

#include <random>
#include <regex>

#include "engine/Object.h"
#include "engine/World.h"
#include "frontend/MenuHooks.h"
#include "frontend/account/AccountBackend.h"
#include "frontend/account/DummyManager.h"
#include "frontend/account/EmailConfirmationModal.h"
#include "game/Constants.h"
#include "game/Game.h"
#include "game/config/Parameters.h"
#include "game/menu/MenuController.h"
#include "game/state/Tools.h"
#include "game/ui/InputField.h"

namespace frontend {

namespace Tools = game::Tools;

LOOSE_ENDS_HANDLERS(EmailModal, engine::Component, PositiveClick, NegativeClick, Close)

void EmailModal::OnCreate() {
  ModalBase::OnCreate();
  engine::Object& o = GetObject();
  o.SetName("EmailModal");
  // The last place among the siblings: with four children the index is 3. The parent has at least
  // this child, so the subtraction cannot wrap.
  if (o.Parent()) o.SetSiblingIndex(o.Parent()->Children().size() - 1);
  email = o.GetInChildren<game::InputField>();
  if (email) {
    // IsValidEmailAddress sets no upper length, so this is the cap on a typed address.
    email->characterLimit = 254;
    email->Focus();
  }
}

void EmailModal::Show(Confirmed pPosCallback, Action pResendCallback) {
  posCallback_ = std::move(pPosCallback);
  resendCallback_ = std::move(pResendCallback);
  // Both halves are needed: an address was sent and no confirmation followed. With a stored
  // address and EmailConfirmed true, the sheet opens as usual.
  const bool pending =
      !Tools::GetPrefGlobalBool(game::EmailConfirmed, false) && !Tools::GetPrefGlobalString(game::EmailSent).empty();
  if (pending) {
    const std::string address = Tools::GetPrefGlobalString(game::EmailSent);
    Close();
    ShowConfirmationEmailModal(GetWorld(), address, posCallback_, resendCallback_);
    return;
  }
  Open();
}

bool EmailModal::IsValidEmailAddress(std::string_view text) {
  static const std::regex address("^[a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\\.[a-zA-Z]{2,}$");
  return std::regex_match(text.begin(), text.end(), address);
}

std::string EmailModal::DrawCode() {
  std::random_device secure;
  // Both bounds are included, and starting at 1000 gives four digits without padding.
  return std::to_string(std::uniform_int_distribution<int>(1000, 9998)(secure));
}

void EmailModal::PositiveClick() {
  if (Closed()) return;
  const std::string address = email ? email->Value() : "";
  // Tested ahead of the pattern, which would also refuse an empty text but with the other notice.
  // A missing field ends here too.
  if (address.empty()) {
    Hooks().ShowNotibar(Text("modal_email_valid_error_2"), 3);
    return;
  }
  if (!IsValidEmailAddress(address)) {
    Hooks().ShowNotibar(Text("modal_email_valid_error_1"), 3);
    return;
  }
  AccountBackend* backend = AccountBackend::Current();
  if (!backend) {
    Hooks().ShowNotibar(Text("generic_error"), 3);
    return;
  }
  if (game::MenuController* menu = game::MenuController::instance()) {
    PlayMenuSound(menu->buttonSwitch2);
    menu->StartEmailTimer();
  }
  // The id is read only once the connection has it: on a fresh install the connection is made by this very step.
  backend->OnSignOnServer([address, pos = posCallback_, resend = resendCallback_] {
    // Asked for again, because the backend seen at the click may be gone by the time sign-on
    // completes.
    AccountBackend* now = AccountBackend::Current();
    if (!now) return;
    const std::string id = now->PlayerId();
    // Asked with an answer, as every sign-up command is, so the backend numbers and answers it like the push.
    now->KeyCommands("UsersEmailConfirmed", Json::array({{{"ZREM", Json::array({id})}}}), [](const Json&) {});
    const Json request = {{"email", address},
                          {"id", id},
                          {"code", DrawCode()},
                          {"lang", Tools::GetPrefGlobalString(game::CurrentLanguage)}};
    now->KeyCommands("UsersEmailPending", Json::array({{{"RPUSH", Json::array({request})}}}),
                     [address, pos, resend](const Json&) {
                       // Stored only on the answer, so an unanswered request does not count as
                       // pending and the next Show asks for an address again. It comes before the
                       // screen checks so that a player who left still resumes at the code step.
                       Tools::SetPrefGlobalString(game::EmailSent, address);
                       // The player may have left the account screen meanwhile: then nothing opens.
                       if (!game::Game::Exists()) return;
                       engine::World& world = game::Game::Current().World();
                       if (world.FindComponent<DummyManager>()) ShowConfirmationEmailModal(world, address, pos, resend);
                     });
  });
  Close();
}

void EmailModal::ShowConfirmationEmailModal(engine::World& world, const std::string& address, Confirmed pPosCallback,
                                            Action pResendCallback) {
  Hooks().HideLoadingPanel();
  engine::Object* made = world.Instantiate(EmailConfirmationModal::kTemplate);
  if (auto* modal = made ? made->Get<EmailConfirmationModal>() : nullptr)
    modal->Show(address, std::move(pPosCallback), std::move(pResendCallback));
}

}  // namespace frontend
