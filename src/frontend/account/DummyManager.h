// The collectibles and account screen: a tailor's dummy dressed with what the player has found of the maker's
// three other games, the three rows of those items, and the e-mail account with sign-in, sign-out and deletion.
// Every change of the account reloads the screen, which reads the record afresh. Backend steps that do not answer
// within 15 s end in a message, never behind the loading panel.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frontend/MenuScreen.h"
#include "frontend/account/KestruneUser.h"

namespace frontend {

class DummyManager : public MenuScreen {
 public:
  static constexpr float kBackendTimeout = 15;

  void OnCreate() override;
  void OnFrame() override;
  const engine::HandlerTable* Handlers() const override;

  // Bound in the scene.
  void OnClickButton();
  void Logout();
  void DeleteAccount();
  void GoToMenu();

  // Handed to the e-mail modals.
  void OnEmailModalEnd(const std::optional<std::string>& email);
  void OnEmailResend();

  void ShowLoginEmailModal();
  void ShowLogoutWarning(const std::string& body, const std::string& address, std::function<void()> callback);
  void OnLoginSuccess(const std::string& email);
  void OnLoginError();
  void MergeUsers(const KestruneUser& newUser);
  void UpdateDummy();
  void UpdateItems();
  void RunItems(const std::vector<int>& items, engine::Object* row);
  // A sign-in or deletion that the backend has not answered in time.
  void SignInTimedOut();
  void DeleteTimedOut();

  // The objects of the dummy that show item n of a collection ("kt", "sv", "bv"), given whether Kathrowe item 1
  // (the coat) and Sorvinel item 1 (the shirt) are held.
  static std::vector<std::string> DummyObjects(std::string_view collection, int n, bool k1, bool s1);

  std::shared_ptr<KestruneUser> _user;
  bool Busy() const { return signingIn_ || deleting_; }

 protected:
  void OnEscape() override;

 private:
  void Reload();
  void Notify(const std::string& key);
  bool ModalOpen() const;

  bool signingIn_ = false;
  bool deleting_ = false;
  // Each sign-in or deletion has a number; an answer for an older one is ignored.
  int attempt_ = 0;
};

}  // namespace frontend
