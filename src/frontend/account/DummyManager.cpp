/*
 * Shows the stored collections as dummy pieces and item rows, and runs the e-mail account through
 * the backend. OnCreate loads _user and draws from it; sign-in, sign-out and deletion end in a
 * scene reload instead of a redraw. Sign-in goes from OnClickButton through the e-mail modal to
 * OnLoginSuccess, which authenticates, loads the account's record, merges and saves. signingIn_
 * and deleting_ block other actions through Busy, and attempt_ tells late answers apart. Callbacks
 * given to modals find the screen again through Current, since the one that opened them may be
 * gone.
 */
#include "frontend/account/DummyManager.h"

#include <algorithm>
#include <array>

#include "engine/Object.h"
#include "engine/World.h"
#include "frontend/MenuHooks.h"
#include "frontend/MissionRooms.h"
#include "frontend/Parameters.h"
#include "frontend/account/AccountBackend.h"
#include "frontend/account/EmailModal.h"
#include "game/Constants.h"
#include "game/Game.h"
#include "game/config/Parameters.h"
#include "game/state/Tools.h"
#include "game/text/Texts.h"

namespace frontend {

namespace Tools = game::Tools;

namespace {

constexpr int kFullCollection = KestruneUser::kItemsPerCollection;

bool Holds(const std::vector<int>& items, int n) {
  return std::ranges::find(items, n) != items.end();
}

// The manager of the account screen now on show, if it is.
DummyManager* Current() {
  // Null without a game or without this screen, so each modal callback tests the result before
  // using it.
  return game::Game::Exists() ? game::Game::Current().World().FindComponent<DummyManager>() : nullptr;
}

}  // namespace

// Invoke and CancelInvoke name SignInTimedOut and DeleteTimedOut as strings, so a rename has to
// reach those calls too.
LOOSE_ENDS_HANDLERS(DummyManager, MenuScreen, OnClickButton, Logout, DeleteAccount, GoToMenu, SignInTimedOut,
                    DeleteTimedOut)

void DummyManager::OnCreate() {
  // The overlay of a mission that sent the player here has no place on this screen.
  Hooks().DestroyOverlay();
  Hooks().HideLoadingPanel();
  const bool signedIn = Tools::IsEmailLoggedIn();
  SetActive("Logout", signedIn);
  SetActive("DeleteAccount", signedIn);
  SetKey("Button", signedIn ? "play_cutscene" : "LoginLow");

  _user = std::make_shared<KestruneUser>();
  _user->LoadFromPrefs();
  _user->SaveToRedis({});
  if (signedIn && _user->email)
    SetText("AccountText", game::Tools::GetString("account_signed_in_as", std::vector<std::string>{*_user->email}));
  else
    SetText("AccountText", "");
  UpdateDummy();
  UpdateItems();

  // The flag is stored along with the first showing, so later visits and the reloads after an
  // account change skip the help.
  if (!Tools::GetPrefGlobalBool(game::OpenDummyFirstTime, false)) {
    Tools::SetPrefGlobalBool(game::OpenDummyFirstTime, true);
    Hooks().ShowYesNo(
        {.title = "modal_dummy_help_title", .body = "modal_dummy_help_body", .positive = "Ok", .negative = ""}, false);
  }
}

// With k1 true, "kt" item 2 gives "kt_Item2_Doll", otherwise "kt_Item2". "sv" item 5 follows s1
// instead and gives "sv_Item5_Shirt" or "sv_Item5NoShirt", the second without an underscore before
// its ending. Other collections reach the last three lines, where item 5 gives two objects at
// once: "bv_Item5" and "bv_Item5_Over". The names must match the objects under Dummy, because
// UpdateDummy skips one it cannot find.
std::vector<std::string> DummyManager::DummyObjects(std::string_view collection, int n, bool k1, bool s1) {
  const std::string plain = std::string(collection) + "_Item" + std::to_string(n);
  if (collection == "kt") return {(n == 2 || n == 5) && k1 ? plain + "_Doll" : plain};
  if (collection == "sv") {
    if (n == 3) return {k1 ? plain + "_Doll" : plain};
    if (n == 5) return {s1 ? plain + "_Shirt" : plain + "NoShirt"};
    return {plain};
  }
  if (n == 3 || n == 4) return {k1 ? plain + "_Doll" : plain};
  if (n == 5) return {plain, plain + "_Over"};
  return {plain};
}

// Switches pieces on and never off, so it relies on a freshly loaded scene that has them hidden.
// An item that leaves the record disappears from the dummy through a reload, not through another
// call.
void DummyManager::UpdateDummy() {
  engine::Object* dummy = Child("Dummy");
  if (!dummy) return;
  const bool k1 = Holds(_user->kathrowe, 1);
  const bool s1 = Holds(_user->sorvinel, 1);
  for (auto [collection, items] :
       {std::pair{"kt", &_user->kathrowe}, {"sv", &_user->sorvinel}, {"bv", &_user->brevaunt}})
    for (const int n : *items)
      for (const std::string& name : DummyObjects(collection, n, k1, s1))
        if (engine::Object* piece = dummy->Find(name)) piece->SetActive(true);
}

void DummyManager::UpdateItems() {
  RunItems(_user->kathrowe, Child("KtItems"));
  RunItems(_user->sorvinel, Child("SvItems"));
  RunItems(_user->brevaunt, Child("BvItems"));
}

// Each slot shows the item or its "_Sh" object, not both: with items {1, 3}, Item1, Item2_Sh and
// Item3 are on while Item1_Sh, Item2 and Item3_Sh are off. Both states are written each time, so a
// repeated call also corrects slots that have changed.
void DummyManager::RunItems(const std::vector<int>& items, engine::Object* row) {
  if (!row) return;
  for (int n = 1; n <= kFullCollection; ++n) {
    const std::string name = "Item" + std::to_string(n);
    if (engine::Object* item = row->Find(name)) item->SetActive(Holds(items, n));
    if (engine::Object* shadow = row->Find(name + "_Sh")) shadow->SetActive(!Holds(items, n));
  }
}

void DummyManager::OnClickButton() {
  if (Busy()) return;
  PlayMenuSound(game::MenuSound::buttonClick);
  if (Tools::IsEmailLoggedIn()) {
    // Comparing sizes works as a test for completeness only while no list holds a number twice;
    // MergeUsers keeps that rule when it joins two records.
    const bool complete = _user->kathrowe.size() == kFullCollection && _user->sorvinel.size() == kFullCollection &&
                          _user->brevaunt.size() == kFullCollection;
    Hooks().ShowYesNo({.title = complete ? "modal_go_brevaunt_title" : "missing_items_modal_title",
                       .body = complete ? "modal_go_brevaunt_body" : "missing_items_modal_body",
                       .positive = "Ok",
                       .negative = ""},
                      false);
    return;
  }
  if (Tools::GetPrefGlobalBool(game::ShownLoginWarn, false)) {
    ShowLoginEmailModal();
    return;
  }
  // Stored before the player answers, so Cancel uses up the one showing too, and the next press
  // opens the e-mail modal directly.
  Tools::SetPrefGlobalBool(game::ShownLoginWarn, true);
  YesNoQuestion help{.title = "modal_dummy_login_help_title",
                     .body = "modal_dummy_login_help_body",
                     .positive = "Ok",
                     .negative = "Cancel"};
  help.onPositive = [] {
    if (DummyManager* dummy = Current()) dummy->ShowLoginEmailModal();
  };
  Hooks().ShowYesNo(help, false);
}

void DummyManager::ShowLoginEmailModal() {
  engine::Object* made = GetWorld().Instantiate(EmailModal::kTemplate);
  EmailModal* modal = made ? made->Get<EmailModal>() : nullptr;
  if (!modal) return;
  // The modals outlive neither the screen nor its reloads: their answers go to whichever account screen shows.
  modal->Show(
      [](const std::optional<std::string>& email) {
        if (DummyManager* dummy = Current()) dummy->OnEmailModalEnd(email);
      },
      [] {
        if (DummyManager* dummy = Current()) dummy->OnEmailResend();
      });
}

// Both marks are deleted before the modal opens, so the new one does not find them left over from
// the earlier round.
void DummyManager::OnEmailResend() {
  Tools::DeletePrefsGlobalKey(game::EmailConfirmed);
  Tools::DeletePrefsGlobalKey(game::EmailSent);
  ShowLoginEmailModal();
}

// An empty optional counts as a failed sign-in and brings up the generic error.
void DummyManager::OnEmailModalEnd(const std::optional<std::string>& email) {
  if (email)
    OnLoginSuccess(*email);
  else
    OnLoginError();
}

void DummyManager::OnLoginError() {
  Notify("generic_error");
  Hooks().HideLoadingPanel();
}

// Needs two answers in turn, one to Auth and one with the account's record. Until both have come,
// this code changes neither _user nor the sign-in preferences, so a timeout leaves the player
// signed out with the local items in place. Without a backend the player gets the error; a call
// during a running sign-in or deletion is dropped without a message.
void DummyManager::OnLoginSuccess(const std::string& email) {
  AccountBackend* backend = AccountBackend::Current();
  if (!backend || Busy()) {
    if (!backend) OnLoginError();
    return;
  }
  Hooks().ShowLoadingPanel();
  signingIn_ = true;
  const int attempt = ++attempt_;
  // One timer covers both answers; it is not restarted between them.
  Invoke("SignInTimedOut", kBackendTimeout);
  const auto self = engine::Handle<DummyManager>(this);
  // Tested after each answer. If attempt 1 times out, SignInTimedOut raises attempt_ to 2 and a
  // retry takes 3, so a late answer that carries 1 is ignored although signingIn_ is true again.
  const auto stale = [self, attempt] { return !self || !self->signingIn_ || self->attempt_ != attempt; };
  backend->Auth(AuthProvider::email, email, [self, stale, email] {
    if (stale()) return;
    // The account's own record comes first: only a sign-in that has merged it may write the backend copy.
    auto account = std::make_shared<KestruneUser>();
    account->LoadFromRedis([self, stale, email, account] {
      if (stale()) return;
      DummyManager& dummy = *self;
      dummy.signingIn_ = false;
      dummy.CancelInvoke("SignInTimedOut");
      dummy.MergeUsers(*account);
      // Stored ahead of Save, because the backend copy is written while a sign-in holds; Logout
      // keeps the mirror order and saves before signing out.
      Tools::SetPrefGlobalBool(game::EmailLogin, true);
      Tools::SetPrefGlobalString(game::Email, email);
      dummy._user->loggedIn = true;
      dummy._user->email = email;
      dummy._user->Save();
      Hooks().HideLoadingPanel();
      dummy.Reload();
    });
  });
}

void DummyManager::SignInTimedOut() {
  if (!signingIn_) return;
  signingIn_ = false;
  ++attempt_;
  OnLoginError();
}

// Makes each list the union of both records, with the account's items first: theirs {1, 3} and
// ours {3, 5} give {1, 3, 5}. The result is built apart because ours is still being read in the
// loop.
void DummyManager::MergeUsers(const KestruneUser& newUser) {
  for (auto [theirs, ours] : {std::pair{&newUser.kathrowe, &_user->kathrowe},
                              {&newUser.sorvinel, &_user->sorvinel},
                              {&newUser.brevaunt, &_user->brevaunt}}) {
    std::vector<int> merged;
    for (const std::vector<int>* list : std::array<const std::vector<int>*, 2>{theirs, ours})
      for (const int n : *list)
        if (!Holds(merged, n)) merged.push_back(n);
    *ours = std::move(merged);
  }
}

// The address fills the body's parameter, set in guillemets. The callback is bound to Ok alone, so
// Cancel changes nothing.
void DummyManager::ShowLogoutWarning(const std::string& body, const std::string& address,
                                     std::function<void()> callback) {
  YesNoQuestion warning{.title = "warning",
                        .body = body,
                        .bodyParameters = {"«" + address + "»"},
                        .positive = "Ok",
                        .negative = "Cancel"};
  warning.onPositive = std::move(callback);
  Hooks().ShowYesNo(warning, false);
}

void DummyManager::Logout() {
  if (Busy()) return;
  PlayMenuSound(game::MenuSound::buttonClick);
  ShowLogoutWarning("modal_logout_warning", _user->email.value_or(""), [] {
    // The screen and Busy are checked again here, since either may have changed while the question
    // was open.
    DummyManager* dummy = Current();
    if (!dummy || dummy->Busy()) return;
    dummy->_user->loggedIn = false;
    // Saved while the sign-in still holds, so that the backend copy learns of it too.
    dummy->_user->Save();
    Tools::EmailSignOut();
    dummy->Notify("account_delete_successful");
    dummy->Reload();
  });
}

void DummyManager::DeleteAccount() {
  if (Busy()) return;
  PlayMenuSound(game::MenuSound::buttonClick);
  ShowLogoutWarning("modal_delete_account_warning", _user->email.value_or(""), [] {
    DummyManager* dummy = Current();
    if (!dummy || dummy->Busy()) return;
    if (!AccountBackend::Current()) {
      dummy->Notify("generic_error");
      return;
    }
    // Nothing is undone here until the backend has dropped its copy: offline, the account stays as it is.
    Hooks().ShowLoadingPanel();
    dummy->deleting_ = true;
    // Deletion draws its number from the same counter as sign-in, so an answer to either kind of
    // older request fails the comparison below.
    const int attempt = ++dummy->attempt_;
    dummy->Invoke("DeleteTimedOut", kBackendTimeout);
    // The callback holds this record as well, which keeps it alive until the answer arrives and
    // DelFromPrefs is needed.
    const auto record = std::make_shared<KestruneUser>();
    record->DelFromRedis([self = engine::Handle<DummyManager>(dummy), attempt, record] {
      if (!self || !self->deleting_ || self->attempt_ != attempt) return;
      self->deleting_ = false;
      self->CancelInvoke("DeleteTimedOut");
      Tools::EmailSignOut();
      record->DelFromPrefs();
      Hooks().HideLoadingPanel();
      self->Notify("account_delete_successful");
      self->Reload();
    });
  });
}

// Gives up waiting without touching the sign-in or the local record; the raised number makes a
// late answer count for nothing.
void DummyManager::DeleteTimedOut() {
  if (!deleting_) return;
  deleting_ = false;
  ++attempt_;
  Hooks().HideLoadingPanel();
  Notify("generic_error");
}

void DummyManager::GoToMenu() {
  if (Busy() || Loading()) return;
  PlayMenuSound(game::MenuSound::buttonClick);
  if (!game::Parameters::BackToGame) {
    GetWorld().LoadScene(std::string(game::SCENE_MENU));
    return;
  }
  // Good for one return: cleared here, so that the next visit leads to the menu unless the flag is
  // set again.
  game::Parameters::BackToGame = false;
  const std::string mission = game::Parameters::SELECTED_MISSION;
  const std::string room = Tools::GetPrefStringByMission(mission, game::LAST_SCENE_PLAYED);
  // Written before either load, because the player may have changed missions since and a room
  // plays the current one.
  Tools::SetPrefGlobalString(game::PREFS_CURRENT_MISSION, mission);
  // A room of the mission's own list takes the player back; anything else goes to its briefing.
  if (!room.empty() && IsSceneFromMission(mission, room)) {
    BeginLoad(room);
    return;
  }
  Parameters::SELECTED_MISSION = mission;
  BeginLoad(std::string(game::SCENE_MISSION_DETAIL));
}

void DummyManager::OnFrame() {
  // An open modal owns Escape; the screen must not take the press from under it.
  if (ModalOpen()) return;
  MenuScreen::OnFrame();
}

void DummyManager::OnEscape() {
  if (ModalOpen() || Busy()) return;
  GoToMenu();
}

// The two e-mail modals are looked up by object name, so they hold Escape back for as long as
// their objects exist, whatever the flag says.
bool DummyManager::ModalOpen() const {
  return game::Parameters::SHOWING_MODAL || Hooks().YesNoShowing() || GetWorld().Find("EmailModal") ||
         GetWorld().Find("EmailConfirmationModal");
}

// The new screen reads the stored record in OnCreate, so changes have to be saved before this call
// or they are lost.
void DummyManager::Reload() {
  GetWorld().LoadScene(std::string(game::SCENE_DUMMY));
}

void DummyManager::Notify(const std::string& key) {
  Hooks().ShowNotibar(Text(key), 3);
}

}  // namespace frontend
