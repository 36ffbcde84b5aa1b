/*
 * Tests the collectibles screen and its account flows: finding pieces, entering an address,
 * confirming a code, signing in, merging records and deleting the account. A fake backend queues
 * what the screen sends and replies only on Answer, while commands named in held stay open until
 * Release, so a test can look at the state between request and reply. The local record lives in
 * the store and the account's copy in backend->keys under the player id. The installed backend,
 * the hooks and the Parameters are shared by the whole process, so SetUp and TearDown must stay
 * paired.
 */
#include <gtest/gtest.h>

#include "FakeBackend.h"
#include "FrontendFixture.h"
#include "engine/Label.h"
#include "frontend/RegisterScreens.h"
#include "frontend/account/DummyManager.h"
#include "frontend/account/EmailConfirmationModal.h"
#include "frontend/account/EmailModal.h"
#include "frontend/account/KestruneUser.h"
#include "game/Constants.h"
#include "game/config/Parameters.h"
#include "game/hud/FrameworkComponents.h"
#include "game/modal/ModalComponents.h"
#include "game/text/Texts.h"
#include "game/ui/InputField.h"
#include "vosk/Json.h"

namespace frontend {
namespace {

namespace Tools = game::Tools;

// The fake backend has an account for this address, with the id "p1".
constexpr const char* kAddress = "fixer@night.example";

// The collectibles screen as baked, over a backend that answers only when told.
struct AccountTest : testing::FrontendFixture {
  std::shared_ptr<testing::FakeBackend> backend = std::make_shared<testing::FakeBackend>();
  std::vector<std::string> notes;
  bool loadingShown = false;

  // Replaces hooks after the base SetUp, so these versions are the ones in force. Messages go to
  // notes, the loading panel becomes a flag, and a scene load is only written to calls and not
  // carried out.
  void SetUp() override {
    FrontendFixture::SetUp();
    game::RegisterModalComponents(world);
    game::RegisterFrameworkComponents(world);
    RegisterScreens(world);
    Hooks().ShowNotibar = [this](const std::string& text, float) { notes.push_back(text); };
    Hooks().ShowLoadingPanel = [this] { loadingShown = true; };
    Hooks().HideLoadingPanel = [this] { loadingShown = false; };
    Hooks().LoadAsyncScene = [this](const std::string& scene) { calls.push_back("load " + scene); };
    Hooks().GetString = [](const std::string& key) { return Tools::GetString(key); };
    Tools::SetPrefGlobalBool(game::OpenDummyFirstTime, true);
    // A new connection is given "p0", while the known address belongs to "p1", so signing in has
    // to change the id.
    backend->nextId = "p0";
    backend->accounts[kAddress] = "p1";
    AccountBackend::Install(backend);
  }
  // Takes the backend out and resets the parameters before the base fixture comes down, so that
  // the next test does not inherit them.
  void TearDown() override {
    AccountBackend::Install(nullptr);
    game::Parameters::Reset();
    FrontendFixture::TearDown();
  }

  // LoadScene only asks for the scene; the steps after it bring the scene in and let its
  // components start.
  DummyManager& Load() {
    world.LoadScene("Dummy");
    Step();
    Step();
    EXPECT_EQ(world.SceneName(), "Dummy");
    DummyManager* dummy = world.FindComponent<DummyManager>();
    EXPECT_TRUE(dummy);
    return *dummy;
  }
  // Moves the clock in steps of 0.1 s, so timeouts run down over many frames as they would in
  // play; the total can end up to one step past the time asked for.
  void Wait(float seconds) {
    for (float t = 0; t < seconds; t += 0.1f) world.Frame(0.1, {});
  }
  void Type(const std::string& text) { Step({engine::TextTyped{text}}); }
  // Press and release go in separate steps, so a second call counts as a new key press.
  void Press(engine::Key key) {
    Step({engine::KeyPress{key}});
    Step({engine::KeyRelease{key}});
  }
  std::string Note(const std::string& key) { return Tools::GetString(key); }
  bool Noted(const std::string& key) { return std::ranges::find(notes, Note(key)) != notes.end(); }
  // Reads the stored record afresh on each call and gives an empty user when there is no entry, so
  // it shows what was saved and not what a screen holds in memory.
  KestruneUser Local() {
    KestruneUser user;
    if (auto entry = store->Get("KestruneUser")) user.ImportFromJSON(*entry);
    return user;
  }
  void StoreLocal(const KestruneUser& user) { store->Set("KestruneUser", user.ToJson(false)); }
  // Sets both halves of a finished sign-in: the flags kept on the device and the backend's
  // connection under the account's id.
  void SignedIn() {
    Tools::SetPrefGlobalBool(game::EmailLogin, true);
    Tools::SetPrefGlobalString(game::Email, kAddress);
    backend->signedOn = true;
    backend->id = "p1";
  }
  // Looks at the object's own flag, not at its parents'. A name that is not found also gives
  // false.
  bool Active(const char* path) {
    engine::Object* o = world.SceneRoot().FindDeep(path);
    return o && o->ActiveSelf();
  }
};

TEST_F(AccountTest, TheRecordReadsOnlyWhatFitsAndLeavesTheRestAsItWas) {
  struct Case {
    const char* json;
    bool taken;
    std::vector<int> kathrowe, sorvinel;
  };
  // From [7, 0, 2, 2, "3", 1.5, null, 6] only 2 and 6 remain: 7 and 0 are out of range, the second
  // 2 is a duplicate, and the others are not integers. A key that is present but null or of the
  // wrong type empties its list, while an absent key leaves the list alone. If the text is no JSON
  // object at all, the import returns false and changes nothing.
  const Case cases[] = {
      {R"({"kathrowe": null})", true, {}, {4}},
      {R"({"kathrowe": [7, 0, 2, 2, "3", 1.5, null, 6]})", true, {2, 6}, {4}},
      {R"({"kathrowe": "1,2"})", true, {}, {4}},
      {R"({"sorvinel": [5], "email": null})", true, {1}, {5}},
      {R"("a record")", false, {1}, {4}},
      {R"([1, 2])", false, {1}, {4}},
      {R"({"kathrowe": [1, )", false, {1}, {4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    KestruneUser user;
    user.kathrowe = {1};
    user.sorvinel = {4};
    user.email = "old@example.com";
    EXPECT_EQ(user.ImportFromJSON(std::string_view(c.json)), c.taken);
    EXPECT_EQ(user.kathrowe, c.kathrowe);
    EXPECT_EQ(user.sorvinel, c.sorvinel);
  }
  KestruneUser fresh;
  // With true the unset id and email are written as null; with false they are left out.
  EXPECT_EQ(vosk::DumpJson(fresh.ToJson(true)),
            R"({"id":null,"email":null,"kathrowe":[],"sorvinel":[],"brevaunt":[],"loggedIn":false})");
  EXPECT_EQ(vosk::DumpJson(fresh.ToJson(false)), R"({"kathrowe":[],"sorvinel":[],"brevaunt":[],"loggedIn":false})");
}

TEST_F(AccountTest, AFoundPieceIsKeptLocallyAndReachesTheBackendOnlyWhileSignedIn) {
  EXPECT_FALSE(KestruneUser::HasItemBrevaunt(3));
  KestruneUser::AddItemBrevaunt(3);
  // Adding a piece that is already held changes nothing, so the list stays at one 3.
  KestruneUser::AddItemBrevaunt(3);
  EXPECT_EQ(Local().brevaunt, std::vector<int>{3});
  EXPECT_TRUE(KestruneUser::HasItemBrevaunt(3));
  // Gives anything that was queued its chance to go out, so the zero below is not just a matter of
  // timing.
  backend->Answer();
  EXPECT_EQ(backend->Sent("SET"), 0);

  SignedIn();
  // The whole record is sent and not only the new piece, so the 3 found while signed out reaches
  // the account too.
  KestruneUser::AddItemBrevaunt(5);
  backend->Answer();
  ASSERT_TRUE(backend->keys.contains("p1:KestruneUser"));
  KestruneUser remote;
  // The backend keeps the record as a JSON string that itself holds JSON text, hence the second
  // parse.
  ASSERT_TRUE(remote.ImportFromJSON(std::string_view(backend->keys["p1:KestruneUser"].get<std::string>())));
  EXPECT_EQ(remote.brevaunt, (std::vector<int>{3, 5}));
}

TEST_F(AccountTest, TheDummyWearsWhatIsHeldAndTheRowsShowTheRest) {
  KestruneUser user;
  user.kathrowe = {1, 2, 5};
  user.sorvinel = {3, 5};
  user.brevaunt = {4, 5, 9};
  StoreLocal(user);
  Load();
  // A worn piece is not always a plain name: kt 2 switches on "kt_Item2_Doll" and leaves
  // "kt_Item2" off, and piece 5 of sv and bv has special objects.
  for (const char* on : {"kt_Item1", "kt_Item2_Doll", "kt_Item5_Doll", "sv_Item3_Doll", "sv_Item5NoShirt",
                         "bv_Item4_Doll", "bv_Item5", "bv_Item5_Over"})
    EXPECT_TRUE(Active(on)) << on;
  for (const char* off : {"kt_Item2", "kt_Item5", "sv_Item3", "sv_Item5_Shirt", "bv_Item4", "kt_Item3"})
    EXPECT_FALSE(Active(off)) << off;
  engine::Object* row = world.SceneRoot().FindDeep("SvItems");
  ASSERT_TRUE(row);
  // Each place in a row has two objects of which one shows: the plain one for a held piece such as
  // 3, the "_Sh" one for a missing piece such as 1.
  EXPECT_TRUE(row->Find("Item3")->ActiveSelf());
  EXPECT_FALSE(row->Find("Item3_Sh")->ActiveSelf());
  EXPECT_FALSE(row->Find("Item1")->ActiveSelf());
  EXPECT_TRUE(row->Find("Item1_Sh")->ActiveSelf());
  EXPECT_FALSE(Active("Logout"));

  EXPECT_EQ(DummyManager::DummyObjects("sv", 5, false, true), std::vector<std::string>{"sv_Item5_Shirt"});
  EXPECT_EQ(DummyManager::DummyObjects("bv", 3, false, false), std::vector<std::string>{"bv_Item3"});
}

TEST_F(AccountTest, WithoutABackendTheAddressModalSaysSoAndStaysOpen) {
  AccountBackend::Install(nullptr);
  DummyManager& dummy = Load();
  dummy.ShowLoginEmailModal();
  Step();
  EmailModal* modal = world.FindComponent<EmailModal>();
  ASSERT_TRUE(modal);
  // Three presses meet three different checks in turn: an empty field, an incomplete address, and
  // a complete address with no backend to send it to.
  Press(engine::Key::Enter);
  EXPECT_TRUE(Noted("modal_email_valid_error_2"));
  Type("fixer@night");
  Press(engine::Key::Enter);
  EXPECT_TRUE(Noted("modal_email_valid_error_1"));
  // Typing adds to what the field already holds, which makes the address complete.
  Type(".example");
  Press(engine::Key::Enter);
  EXPECT_TRUE(Noted("generic_error"));
  EXPECT_TRUE(world.Find("EmailModal"));
  EXPECT_EQ(modal->email->Value(), kAddress);
}

TEST_F(AccountTest, OnAFreshInstallTheRequestCarriesTheIdThatTheConnectionIsGiven) {
  DummyManager& dummy = Load();
  dummy.ShowLoginEmailModal();
  Step();
  Type(kAddress);
  Press(engine::Key::Enter);
  // The modal closes as soon as the address is accepted, before the backend has replied.
  EXPECT_FALSE(world.Find("EmailModal"));
  EXPECT_TRUE(backend->sent.empty()) << "nothing is sent before the connection has its id";
  backend->Answer();
  ASSERT_EQ(backend->sent.size(), 2u);
  // The address's earlier confirmation is removed before the new request is queued.
  EXPECT_EQ(backend->sent[0], R"(ZREM UsersEmailConfirmed ["p0"])");
  // Cuts off the command and the list name, parses the remaining array and takes its first
  // element, which is the request.
  const Json pushed = vosk::ParseJson(backend->sent[1].substr(std::string("RPUSH UsersEmailPending ").size()))[0];
  EXPECT_EQ(pushed["id"], "p0");
  EXPECT_EQ(pushed["email"], kAddress);
  const int code = std::stoi(pushed["code"].get<std::string>());
  EXPECT_TRUE(code >= 1000 && code <= 9998) << code;
  Step();
  EXPECT_EQ(Tools::GetPrefGlobalString(game::EmailSent), kAddress);
  EXPECT_TRUE(world.Find("EmailConfirmationModal"));
  EXPECT_FALSE(Tools::GetPrefGlobalBool(game::EmailCode, false));
}

TEST_F(AccountTest, AnAnswerAfterTheScreenWasLeftOpensNothing) {
  DummyManager& dummy = Load();
  // Keeps the reply to the push open, so the screen can be left while the request is under way.
  backend->held = {"RPUSH"};
  dummy.ShowLoginEmailModal();
  Step();
  Type(kAddress);
  Press(engine::Key::Enter);
  backend->Answer();
  world.LoadScene("Menu");
  Step();
  backend->Release("RPUSH");
  Step();
  // The request did go through and is remembered; only the opening of the code modal is dropped.
  EXPECT_EQ(Tools::GetPrefGlobalString(game::EmailSent), kAddress);
  EXPECT_FALSE(world.Find("EmailConfirmationModal"));
}

TEST_F(AccountTest, TheCodeIsCheckedOnceAtATimeAndASilentBackendEndsInAMessage) {
  // A remembered address marks a request as pending, which makes the screen skip the address
  // modal.
  Tools::SetPrefGlobalString(game::EmailSent, kAddress);
  backend->signedOn = true;
  backend->id = "p0";
  DummyManager& dummy = Load();
  dummy.ShowLoginEmailModal();
  Step();
  Step();
  ASSERT_TRUE(world.Find("EmailConfirmationModal")) << "a pending request goes straight to the code";
  EXPECT_FALSE(world.Find("EmailModal"));
  // Letters are dropped and the rest is cut to four digits: "12ab345" becomes "1234".
  Type("12ab345");
  auto* modal = world.FindComponent<EmailConfirmationModal>();
  EXPECT_EQ(modal->code->Value(), "1234");
  Press(engine::Key::Enter);
  // The second press comes while the first request is still unanswered and must not send another.
  Press(engine::Key::Enter);
  EXPECT_EQ(backend->Sent("sign/confirm"), 1) << "OK waits for the answer";
  backend->Answer();
  Step();
  EXPECT_TRUE(Noted("email_code_error"));
  EXPECT_TRUE(world.Find("EmailConfirmationModal"));

  backend->held = {"sign/confirm"};
  Press(engine::Key::Enter);
  // Just over the 15 s limit. The modal stays open so the same code can be tried again.
  Wait(15.5f);
  EXPECT_TRUE(Noted("generic_error"));
  EXPECT_TRUE(world.Find("EmailConfirmationModal"));

  backend->codeMatches = true;
  // Lets confirmations be answered again, so the next press runs the whole way through.
  backend->held.clear();
  Press(engine::Key::Enter);
  backend->Answer();
  Step();
  EXPECT_FALSE(world.Find("EmailConfirmationModal"));
  EXPECT_EQ(backend->Sent("sign/auth"), 1) << "a confirmed code signs in";
}

// Signing in must first fetch the account's record and merge it, whatever the id, and only then count as signed in.
TEST_F(AccountTest, SigningInMergesTheAccountsRecordBeforeItCountsAsSignedIn) {
  // "p0" has to change to the account's id first, while "p1" already has it; the second case would
  // expose a shortcut that skips the merge.
  for (const char* startId : {"p0", "p1"}) {
    SCOPED_TRACE(startId);
    // The store lives on between the passes, so the flag from the first one has to go.
    store->Delete(game::EmailLogin);
    backend->signedOn = true;
    backend->id = startId;
    backend->sent.clear();
    // The account holds 6 and 1 and the device 2 and 6. The merge keeps the account's order and
    // adds what only the device has, giving 6, 1, 2.
    backend->keys["p1:KestruneUser"] = R"({"id":null,"email":null,"kathrowe":[],"sorvinel":[],"brevaunt":[6,1]})";
    KestruneUser local;
    local.brevaunt = {2, 6};
    StoreLocal(local);
    DummyManager& dummy = Load();
    // Stops the flow between signing in and receiving the record, which is the state checked next.
    backend->held = {"GET"};
    dummy.OnLoginSuccess(kAddress);
    backend->Answer();
    EXPECT_TRUE(loadingShown);
    EXPECT_FALSE(Tools::IsEmailLoggedIn()) << "not before the account's record is in";
    // A write at this point would replace the account's pieces before they had been merged.
    EXPECT_EQ(backend->Sent("SET"), 0);
    backend->Release("GET");
    EXPECT_TRUE(Tools::IsEmailLoggedIn());
    EXPECT_EQ(Tools::GetPrefGlobalString(game::Email), kAddress);
    EXPECT_EQ(Local().brevaunt, (std::vector<int>{6, 1, 2}));
    KestruneUser remote;
    // The merged list must also have been written back to the account, not only saved on the
    // device.
    remote.ImportFromJSON(std::string_view(backend->keys["p1:KestruneUser"].get<std::string>()));
    EXPECT_EQ(remote.brevaunt, (std::vector<int>{6, 1, 2}));
    EXPECT_FALSE(loadingShown);
    Step();
  }
}

TEST_F(AccountTest, ASignInThatDoesNotFinishIn15SecondsFailsAndItsLateAnswerIsIgnored) {
  // The flow can stall at either of its two requests, and the time limit has to cover both.
  for (const char* silent : {"auth", "GET"}) {
    SCOPED_TRACE(silent);
    notes.clear();
    backend->signedOn = true;
    backend->id = "p0";
    backend->sent.clear();
    backend->keys["p1:KestruneUser"] = R"({"brevaunt":[6,1]})";
    DummyManager& dummy = Load();
    backend->held = {silent};
    dummy.OnLoginSuccess(kAddress);
    backend->Answer();
    // 14.5 s lies just inside the limit, and the further second below takes the total to 15.5 s,
    // just past it.
    Wait(14.5f);
    EXPECT_TRUE(loadingShown);
    Wait(1);
    EXPECT_FALSE(loadingShown);
    EXPECT_TRUE(Noted("generic_error"));
    // The reply arrives after the failure was shown. Acting on it would sign the player in and
    // write to the account behind the error message.
    backend->Release(silent);
    Step();
    EXPECT_FALSE(Tools::IsEmailLoggedIn());
    EXPECT_EQ(backend->Sent("SET"), 0) << "the account's record is left alone";
    EXPECT_EQ(backend->keys["p1:KestruneUser"], R"({"brevaunt":[6,1]})");
  }
}

TEST_F(AccountTest, ABackendRecordThatIsNoRecordLeavesTheLocalOneAndStillSignsIn) {
  for (const char* text : {"not json", "[1,2]", "null"}) {
    SCOPED_TRACE(text);
    store->Delete(game::EmailLogin);
    backend->signedOn = true;
    backend->id = "p0";
    backend->keys["p1:KestruneUser"] = text;
    // The "null" case stands for an account with no record, so the key is removed altogether.
    if (std::string(text) == "null") backend->keys.erase("p1:KestruneUser");
    KestruneUser local;
    local.kathrowe = {3};
    StoreLocal(local);
    DummyManager& dummy = Load();
    dummy.OnLoginSuccess(kAddress);
    backend->Answer();
    EXPECT_TRUE(Tools::IsEmailLoggedIn());
    EXPECT_EQ(Local().kathrowe, std::vector<int>{3});
    Step();
    Step();
  }
}

TEST_F(AccountTest, DeletionWaitsForTheBackendToDropItsCopy) {
  SignedIn();
  backend->keys["p1:KestruneUser"] = R"({"brevaunt":[6]})";
  KestruneUser local;
  local.brevaunt = {6};
  local.email = kAddress;
  StoreLocal(local);
  DummyManager& dummy = Load();
  EXPECT_TRUE(Active("Logout"));
  // Leaves the deletion unanswered, to show that asking for it removes nothing on the device.
  backend->held = {"DEL"};
  dummy.DeleteAccount();
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked.back().title, "warning");
  EXPECT_EQ(asked.back().bodyParameters, std::vector<std::string>{std::string("«") + kAddress + "»"});
  // Runs the stored callback of the question, as pressing its confirming button would.
  asked.back().onPositive();
  backend->Answer();
  // Local data and the sign-in must outlast the wait; cleared now, they would be lost even if the
  // backend never deleted its copy.
  EXPECT_TRUE(Tools::IsEmailLoggedIn());
  EXPECT_TRUE(store->Get("KestruneUser"));
  Wait(15.5f);
  EXPECT_TRUE(Noted("generic_error"));
  EXPECT_FALSE(Noted("account_delete_successful"));
  EXPECT_TRUE(Tools::IsEmailLoggedIn());
  EXPECT_TRUE(backend->keys.contains("p1:KestruneUser"));

  backend->held.clear();
  // Throws away the unanswered deletion of the first try, so that only the new request can bring
  // the result.
  backend->waiting.clear();
  world.FindComponent<DummyManager>()->DeleteAccount();
  asked.back().onPositive();
  backend->Answer();
  EXPECT_FALSE(Tools::IsEmailLoggedIn());
  EXPECT_FALSE(store->Get("KestruneUser"));
  EXPECT_FALSE(backend->keys.contains("p1:KestruneUser"));
  EXPECT_TRUE(Noted("account_delete_successful"));
}

TEST_F(AccountTest, BackReturnsToTheMissionsRoomOrElseItsBriefing) {
  struct Case {
    const char* room;
    const char* loads;
  };
  // "Hall" can be returned to directly. "HotelLost" cannot, although it is stored as the last
  // scene, so the way back leads to the briefing.
  for (const Case& c : {Case{"Hall", "load Hall"}, Case{"HotelLost", "load MissionDetailNew"}}) {
    SCOPED_TRACE(c.room);
    calls.clear();
    Tools::SetPrefString("Hotel", game::LAST_SCENE_PLAYED, c.room);
    game::Parameters::SELECTED_MISSION = "Hotel";
    game::Parameters::BackToGame = true;
    Load();
    PressEscape();
    EXPECT_TRUE(Called(c.loads));
    EXPECT_FALSE(game::Parameters::BackToGame);
    EXPECT_EQ(Tools::GetPrefGlobalString("currentMission"), "Hotel");
  }
  // BackToGame was lowered by the passes above, so Escape now takes the ordinary way out to the
  // menu, which is really loaded and not just recorded.
  Load();
  PressEscape();
  Step();
  EXPECT_EQ(world.SceneName(), "Menu");
}

}  // namespace
}  // namespace frontend
