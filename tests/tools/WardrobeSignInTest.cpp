// Signing in by e-mail as a player does it: through the wardrobe's own screens, by pointer and keys, against the
// real backend peer. While a reply is due the game's clock follows the wall clock, so its time-outs run as they
// would on a player's machine.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include "../vosk/TestPeer.h"
#include "Session.h"
#include "Targeting.h"
#include "engine/Label.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "frontend/account/AccountBackend.h"
#include "game/Constants.h"
#include "game/menu/MenuController.h"
#include "game/state/Tools.h"
#include "game/text/Texts.h"
#include "vosk/Json.h"

namespace {

using namespace std::chrono_literals;
using vosk::Json;

constexpr const char* kAddress = "fixer@night.example";

// Every log line of every level, kept to be searched for what must never be written.
class KeptLines final : public spdlog::sinks::base_sink<std::mutex> {
 public:
  std::vector<std::string> Lines() {
    const std::lock_guard guard(mutex_);
    return lines_;
  }

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    lines_.emplace_back(msg.payload.data(), msg.payload.size());
  }
  void flush_() override {}

 private:
  std::vector<std::string> lines_;
};

class WardrobeSignIn : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::remove_all(folder);
    playtest::SessionOptions options;
    options.content = LOOSE_ENDS_CONTENT;
    options.storeDir = folder;
    options.backend = vosk::VoskInit::Setup{peer.Address(), vosk::test::TestPeer::kKey, {}, nullptr, folder};
    session = std::make_unique<playtest::Session>(std::move(options));
    spdlog::default_logger()->sinks().push_back(lines);
    spdlog::default_logger()->set_level(spdlog::level::trace);
  }
  void TearDown() override {
    session.reset();
    std::filesystem::remove_all(folder);
  }

  engine::World& World() { return session->Game().World(); }

  // Frames at the wall clock's pace until `done` holds. The limits are ceilings for a busy machine, on which a frame
  // may take longer than its game time: a passing wait ends as soon as `done` holds.
  bool Until(const std::function<bool()>& done, std::chrono::milliseconds limit = 30s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      const auto next = std::chrono::steady_clock::now() + std::chrono::duration<double>(playtest::Session::kFrame);
      session->Frame();
      if (done()) return true;
      std::this_thread::sleep_until(next);
    }
    return false;
  }
  void Settle(double seconds) {
    Until([] { return false; }, std::chrono::milliseconds(static_cast<int>(seconds * 1000)));
  }

  // Taps the first reachable button bound to `handler`, as a finger would.
  void Click(const std::string& handler) {
    const playtest::Reach reach = playtest::Targeting(World(), session->View())
                                      .First(
                                          [&](const engine::Object& o) {
                                            return std::ranges::any_of(o.attributes.click, [&](const engine::Call& c) {
                                              return c.handler == handler;
                                            });
                                          },
                                          handler);
    ASSERT_TRUE(reach.object) << handler << ": " << reach.why;
    session->Tap(reach.pixel);
  }
  bool Shown(const char* name) {
    engine::Object* o = World().Find(name);
    if (!o) o = World().SceneRoot().FindDeep(name);
    return o && o->Active() && !o->Destroying();
  }
  void Key(engine::Key key) { session->PressKey(key); }

  // The peer's messages in order, each as its route followed by its remote-key commands or its first argument.
  std::vector<std::string> Heard() {
    std::vector<std::string> out;
    for (const Json& message : peer.Received()) {
      std::string line = message[0].get<std::string>();
      if (message.size() > 1 && message[1].is_object())
        line += " " + message[1].begin().key();
      else if (message.size() > 1)
        line += " " + vosk::DumpJson(message[1]);
      out.push_back(line);
    }
    return out;
  }
  Json Message(const std::string& route) {
    for (const Json& message : peer.Received())
      if (message[0] == route) return message;
    return nullptr;
  }

  // The wardrobe of a game just launched on `store`, its first help put away.
  void OpenWardrobe(std::shared_ptr<game::Store> store) {
    session->Launch(std::move(store));
    ASSERT_TRUE(Until([&] { return World().SceneName() == "Menu"; }, 60s));
    Click("OnClickCollection");
    ASSERT_TRUE(Until([&] { return World().SceneName() == "Dummy" && Shown("GenericUIModal"); }));
    Click("OnClickPositive");
    ASSERT_TRUE(Until([&] { return !Shown("GenericUIModal"); }));
  }
  // From the wardrobe's main button to the right code typed in; what follows is the caller's. A code already sent
  // is asked for at once.
  void AskToSignIn() {
    Click("OnClickButton");
    ASSERT_TRUE(
        Until([&] { return Shown("GenericUIModal") || Shown("EmailModal") || Shown("EmailConfirmationModal"); }));
    if (Shown("GenericUIModal")) Click("OnClickPositive");
    if (!Shown("EmailConfirmationModal")) {
      ASSERT_TRUE(Until([&] { return Shown("EmailModal"); }));
      session->Type(kAddress);
      Click("PositiveClick");
    }
    ASSERT_TRUE(Until([&] { return Shown("EmailConfirmationModal"); }));
    session->Type(peer.Command({{"do", "mailed"}, {"address", kAddress}})["code"].get<std::string>());
    Key(engine::Key::Enter);
  }
  // Asks for deletion in the account's own warning and agrees.
  void AskToDelete() {
    Click("DeleteAccount");
    ASSERT_TRUE(Until([&] { return Shown("GenericUIModal"); }));
    Click("OnClickPositive");
  }
  // The notice bar is down and says the text of `key`.
  bool Noted(const char* key) {
    const auto* menu = World().FindComponent<game::MenuController>();
    engine::Object* bar = World().Find("Notibar");
    const engine::Label* label = bar ? bar->GetInChildren<engine::Label>() : nullptr;
    return menu && menu->ShowingNotibar && label && label->Text() == game::Tools::GetString(key);
  }
  bool Loading() { return Shown("LoadingContainer"); }
  bool SignedIn() { return game::Tools::GetPrefGlobalBool(game::EmailLogin, false); }
  Json Brevaunt() {
    const std::optional<Json> record = session->Store().Get("KestruneUser");
    return record ? (*record)["brevaunt"] : Json();
  }
  // The backend's copy of the account's record, null when there is none.
  Json Remote() {
    const Json value = peer.Command({{"do", "redis"}, {"command", {"GET", "p1:KestruneUser"}}})["result"];
    return value.is_string() ? vosk::ParseJson(value.get<std::string>()) : Json();
  }
  void Silence(bool silent) {
    peer.Command({{"do", silent ? "silent" : "answer"}, {"route", "redis/key/p1:KestruneUser"}});
  }
  std::shared_ptr<game::Store> StoreHolding(const Json& brevaunt) {
    auto store = session->FreshStore();
    store->Set("KestruneUser", Json{{"kathrowe", Json::array()}, {"sorvinel", Json::array()}, {"brevaunt", brevaunt}});
    return store;
  }

  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("wardrobe-sign-in-" + std::to_string(getpid()));
  vosk::test::TestPeer peer;
  std::shared_ptr<KeptLines> lines = std::make_shared<KeptLines>();
  std::unique_ptr<playtest::Session> session;
};

TEST_F(WardrobeSignIn, AFreshInstallSignsInByMailAfterAWrongCode) {
  session->Launch(session->FreshStore());
  ASSERT_TRUE(Until([&] { return World().SceneName() == "Menu"; }, 60s));
  Click("OnClickCollection");
  ASSERT_TRUE(Until([&] { return World().SceneName() == "Dummy" && Shown("GenericUIModal"); }));
  Click("OnClickPositive");
  ASSERT_TRUE(Until([&] { return !Shown("GenericUIModal"); }));
  Click("OnClickButton");
  ASSERT_TRUE(Until([&] { return Shown("GenericUIModal"); }));
  Click("OnClickPositive");
  ASSERT_TRUE(Until([&] { return Shown("EmailModal"); }));
  session->Type(kAddress);
  Click("PositiveClick");
  ASSERT_TRUE(Until([&] { return Shown("EmailConfirmationModal"); }));

  const std::string code = peer.Command({{"do", "mailed"}, {"address", kAddress}})["code"].get<std::string>();
  const std::string wrong = code == "1000" ? "1001" : "1000";
  session->Type(wrong);
  Key(engine::Key::Enter);
  ASSERT_TRUE(Until([&] {
    const Json received = peer.Received();
    return std::ranges::count_if(received, [](const Json& m) { return m[0] == "sign/confirm"; }) == 1;
  }));
  Settle(1);
  ASSERT_TRUE(Shown("EmailConfirmationModal"));
  for (int i = 0; i < 4; ++i) Key(engine::Key::Backspace);
  session->Type(code);
  Click("PositiveClick");
  ASSERT_TRUE(Until([&] { return game::Tools::GetPrefGlobalBool(game::EmailLogin, false); }));
  const auto recordSets = [&] {
    return std::ranges::count_if(Heard(), [](const std::string& h) {
      return h.starts_with("redis/key/p1:KestruneUser/") && h.ends_with(" SET");
    });
  };
  ASSERT_TRUE(Until([&] { return recordSets() >= 2; }));
  Settle(1);
  EXPECT_EQ(Heard(), (std::vector<std::string>{
                         R"(sign/handid "")",
                         "redis/key/UsersEmailConfirmed/0 ZREM",
                         "redis/key/UsersEmailPending/1 RPUSH",
                         "sign/confirm \"" + std::string(kAddress) + "\"",
                         "sign/confirm \"" + std::string(kAddress) + "\"",
                         "sign/auth \"email\"",
                         "redis/key/p1:KestruneUser/2 GET",
                         "redis/key/p1:KestruneUser/3 SET",
                         "redis/key/p1:KestruneUser/4 SET",
                     }));
  const Json zrem = Message("redis/key/UsersEmailConfirmed/0");
  EXPECT_EQ(zrem[1]["ZREM"], Json::array({"p1"}));
  const Json pushed = Message("redis/key/UsersEmailPending/1");
  ASSERT_TRUE(pushed.is_array());
  EXPECT_EQ(pushed[1]["RPUSH"][0]["id"], "p1");
  EXPECT_EQ(pushed[1]["RPUSH"][0]["code"], code);
  std::vector<std::string> confirms;
  for (const Json& m : peer.Received())
    if (m[0] == "sign/confirm") confirms.push_back(m[2].get<std::string>());
  EXPECT_EQ(confirms, (std::vector<std::string>{wrong, code}));
  EXPECT_TRUE(Shown("Logout")) << "the reloaded wardrobe shows the account";

  session->Relaunch();
  ASSERT_TRUE(Until([&] { return Heard().back() == R"(sign/handid "p1")"; }));

  const std::regex secret("\\bp1\\b|" + std::regex_replace(kAddress, std::regex("\\."), "\\.") + "|\\b" + code + "\\b");
  for (const std::string& line : lines->Lines()) EXPECT_FALSE(std::regex_search(line, secret)) << line;
}

TEST_F(WardrobeSignIn, ASecondStoreJoinsTheAccountAndDeletesItOnlyWhenTheBackendAnswers) {
  // The first store opens the account with brevaunt items 6 and 1.
  OpenWardrobe(StoreHolding({6, 1}));
  AskToSignIn();
  ASSERT_TRUE(Until([&] { return SignedIn() && Remote()["brevaunt"] == Json({6, 1}); }));

  // The second, with 2 and 6, is a new player to the backend until it signs in with the same address.
  OpenWardrobe(StoreHolding({2, 6}));
  ASSERT_TRUE(Until([&] { return frontend::AccountBackend::Current()->PlayerId() == "p2"; }));
  Silence(true);
  AskToSignIn();
  ASSERT_TRUE(Until([&] { return Loading(); }));
  ASSERT_TRUE(Until([&] { return Noted("generic_error"); }, 60s)) << "a sign-in whose record never comes";
  EXPECT_FALSE(Loading());
  EXPECT_FALSE(SignedIn());
  EXPECT_EQ(Brevaunt(), Json({2, 6}));
  EXPECT_EQ(Remote()["brevaunt"], Json({6, 1}));
  EXPECT_FALSE(Shown("Logout"));

  Silence(false);
  Settle(4);  // the message goes before the wardrobe takes another sign-in
  AskToSignIn();
  ASSERT_TRUE(Until([&] { return SignedIn() && Shown("Logout") && Remote()["brevaunt"] == Json({6, 1, 2}); }));
  EXPECT_EQ(Brevaunt(), Json({6, 1, 2}));
  EXPECT_EQ(frontend::AccountBackend::Current()->PlayerId(), "p1");

  Silence(true);
  AskToDelete();
  ASSERT_TRUE(Until([&] { return Noted("generic_error"); }, 60s)) << "a deletion the backend never confirms";
  EXPECT_FALSE(Loading());
  EXPECT_TRUE(SignedIn());
  EXPECT_TRUE(Shown("Logout"));
  EXPECT_EQ(Brevaunt(), Json({6, 1, 2}));
  EXPECT_EQ(Remote()["brevaunt"], Json({6, 1, 2}));

  Silence(false);
  Settle(4);
  AskToDelete();
  ASSERT_TRUE(Until([&] { return Noted("account_delete_successful"); }));
  EXPECT_EQ(Remote(), Json());
  ASSERT_TRUE(Until([&] { return World().SceneName() == "Dummy" && Shown("Button") && !Shown("Logout"); }));
  EXPECT_FALSE(SignedIn());
  EXPECT_FALSE(session->Store().Get("KestruneUser"));
}

}  // namespace
