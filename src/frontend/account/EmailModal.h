// The first step of the e-mail sign-in: the player types an address, and OK files a confirmation request with the
// backend, which mails a four-digit code to it. Once the backend has taken the request the code modal opens. While
// a request is pending the modal goes straight on to the code modal.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/modal/ModalBase.h"

namespace engine {
class World;
}

namespace game {
class InputField;
}

namespace frontend {

class EmailModal : public game::ModalBase {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/Common/EmailModal";
  // Takes the confirmed address.
  using Confirmed = std::function<void(const std::optional<std::string>& address)>;

  void OnCreate() override;
  void OnFrame() override;
  const engine::HandlerTable* Handlers() const override;

  void Show(Confirmed pPosCallback, Action pResendCallback);
  void PositiveClick();
  void NegativeClick();
  void Close();
  // Hides the loading panel and opens the code modal for the address.
  static void ShowConfirmationEmailModal(engine::World& world, const std::string& address, Confirmed pPosCallback,
                                         Action pResendCallback);
  // Letters, digits and "._%+-", an "@", a domain of letters, digits, "." and "-", a dot and two letters or more.
  static bool IsValidEmailAddress(std::string_view text);
  // A confirmation code, 1000 to 9998, from the system's secure random source.
  static std::string DrawCode();

  game::InputField* email = nullptr;

 private:
  Confirmed posCallback_;
  Action resendCallback_;
  bool closed_ = false;
};

}  // namespace frontend
