/*
 * Runs the boot object against a test peer, one hand-driven frame at a time. Each test launches a
 * world, steps frames until the peer's answers have come through, then checks the messages the
 * peer received, the notices a listener module heard and the ids kept in the preferences. The
 * store and the peer belong to the fixture, so they outlast a single launch and a second launch
 * finds what the first one saved. Platform, boot configuration and timer service are process-wide,
 * so they are put back after each test.
 */
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "TestPeer.h"
#include "TestStore.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "vosk/Platform.h"
#include "vosk/Qline.h"
#include "vosk/Settings.h"
#include "vosk/VoskInit.h"

namespace vosk {

namespace {

using namespace std::chrono_literals;

// A module that writes down the notices it hears.
class Listener : public IVoskModule {
 public:
  explicit Listener(VoskInit&) {}
  Listener(VoskInit&, int tag) : tag(tag) {}
  void OnPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
  void OnFocus(bool hasFocus) override { heard.push_back(hasFocus ? "focus" : "blur"); }
  void OnPreAuth() override { heard.push_back("pre"); }
  // Joins the id before and the id after the sign-in, so "p1>p1" means the id was kept and "p1>p2"
  // that it was replaced.
  void OnPosAuth(const std::string& pre, const std::string& pos) override { heard.push_back(pre + ">" + pos); }
  void OnConnect() override { heard.push_back("connect"); }
  void OnDisconnect() override { heard.push_back("disconnect"); }
  void OnQuit() override { heard.push_back("quit"); }
  std::vector<std::string> heard;
  int tag = 0;
};

// Owns the peer, the saved game and the current world, and drives time for the tests. Game time
// moves only when Frame is called, so nothing in the world advances while a test is making its
// checks.
class BootPeer : public ::testing::Test {
 protected:
  explicit BootPeer(std::vector<std::string> environment = {}) : peer(std::move(environment)) {}
  void TearDown() override {
    // The world goes first, while the configuration its boot object was launched with is still in
    // place. The platform is set back because the phone tests change it for the whole process.
    world.reset();
    VoskInit::Unconfigure();
    SetPlatform(Platform::Desktop);
    Qline::DestroyInstance();
  }

  // A launch of the game: a fresh world whose boot object connects to the peer with the saved game `store`.
  VoskInit& Launch() {
    // Assigning the new world alone would build it before the old one is destroyed; the explicit
    // reset keeps the two launches from overlapping. References returned by an earlier launch are
    // dead from here on.
    world.reset();
    VoskInit::Unconfigure();
    world = std::make_unique<engine::World>(engine::WorldSetup{});
    VoskInit::Configure(*world, {peer.Address(), test::TestPeer::kKey, {}, &prefs, "/tmp/loose-ends-data"});
    return *VoskInit::Instance();
  }

  void Frame(std::vector<engine::InputEvent> input = {}) {
    // Each frame is 10 ms of game time but sleeps at least 5 ms of real time, so the two clocks
    // drift apart. Compare timers with world->Time(), not with the wall clock.
    world->Frame(0.01, input);
    std::this_thread::sleep_for(5ms);
  }
  void Notice(engine::Notice notice) { Frame({engine::SystemNotice{notice}}); }

  // Steps frames until the condition holds or the limit, counted in real time, has passed. The
  // condition is tested after a frame, so work due in the next frame is seen. Tests also expect
  // false from it, to show that something does not happen within the limit.
  template <class F>
  bool Until(F done, std::chrono::milliseconds limit = 30s) {  // a ceiling for a busy machine
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      Frame();
      if (done()) return true;
    }
    return false;
  }

  // How many messages of `route` the peer has received.
  std::size_t Count(const std::string& route) {
    std::size_t count = 0;
    // A message is an array with its route first, such as ["sign/handid", "p1"]; the comparison
    // adds one for each match.
    for (const Json& message : peer.Received()) count += message[0] == route;
    return count;
  }

  test::TestPeer peer;
  test::MemoryPreferences store;
  // Built from the store, so it must stay declared after it: members are initialised in the order
  // of declaration.
  Prefs prefs{store, PrefsEntry(std::string(Settings::kDefaultStoreKey))};
  std::unique_ptr<engine::World> world;
};

TEST_F(BootPeer, WithoutABackendThereIsNoBootObject) {
  EXPECT_EQ(VoskInit::Instance(), nullptr);
}

TEST_F(BootPeer, TheFirstLaunchSignsInStoresTheIdAndTheNextSendsIt) {
  VoskInit& boot = Launch();
  EXPECT_EQ(VoskInit::Instance(), &boot);
  EXPECT_EQ(boot.GetObject().Name(), "Vosk[0]");
  EXPECT_EQ(boot.GetHIDKey(0), "hid:0:/tmp/loose-ends-data");
  std::vector<std::string> order;
  boot.OnSignOnServer([&] { order.push_back("first " + boot.GetHID()); });
  boot.OnSignOnServer([&] { order.push_back("second"); });
  // No frame has run since the launch, so the callbacks must still be waiting; they run in the
  // order they were added.
  EXPECT_TRUE(order.empty());
  ASSERT_TRUE(Until([&] { return boot.IsSigned(); }));
  EXPECT_EQ(order, (std::vector<std::string>{"first p1", "second"}));
  // Once signed in, a callback runs inside the call itself, with no frame in between.
  boot.OnSignOnServer([&] { order.push_back("after"); });
  EXPECT_EQ(order.back(), "after");
  EXPECT_EQ(peer.Received()[0], Json::array({"sign/handid", ""}));

  // This launch destroys the first boot object, so from here only the new reference may be used.
  VoskInit& again = Launch();
  // Checked before any frame has run, so the id can't have come from the peer; it is the one the
  // first launch stored.
  EXPECT_EQ(again.core().id(), "p1");
  ASSERT_TRUE(Until([&] { return again.IsSigned(); }));
  EXPECT_EQ(peer.Received().back(), Json::array({"sign/handid", "p1"}));
}

TEST_F(BootPeer, ModulesMadeWithoutArgumentsAreKeptAndHearTheLink) {
  VoskInit& boot = Launch();
  const auto kept = boot.Use<Listener>();
  EXPECT_EQ(boot.Use<Listener>(), kept);
  // With an argument each call makes a new module, even for the same value, and such a module
  // hears no notices.
  const auto once = boot.Use<Listener>(7);
  EXPECT_NE(boot.Use<Listener>(7), once);
  EXPECT_EQ(once->tag, 7);
  ASSERT_TRUE(Until([&] { return !kept->heard.empty(); }));
  EXPECT_EQ(kept->heard, std::vector<std::string>{"connect"});  // only once signed in

  int authed = 0;
  boot.Auth(AuthProvider::google, "ann", [&] { ++authed; });
  ASSERT_TRUE(Until([&] { return authed == 1; }));
  // A second google account can't join p1, which already has ann's, so the peer answers with p2
  // and the listener hears "p1>p2".
  boot.Auth(AuthProvider::google, "bob", [&] { ++authed; });  // the id has a google account: a new id
  ASSERT_TRUE(Until([&] { return authed == 2; }));
  peer.Command({{"do", "drop"}, {"bye", true}});
  // Reading the last notice is allowed here because the wait above left at least one in the list.
  ASSERT_TRUE(Until([&] { return kept->heard.back() == "disconnect"; }));
  EXPECT_EQ(kept->heard, (std::vector<std::string>{"connect", "pre", "p1>p1", "pre", "p1>p2", "disconnect"}));
  EXPECT_TRUE(once->heard.empty());
  EXPECT_EQ(boot.GetHID(), "p2");  // the account's id is stored
}

// A boot object placed in a scene: a second single one goes at once; one that is not single connects on its own,
// unnumbered and not kept, and does not replace the kept instance.
TEST_F(BootPeer, APlacedBootObjectYieldsToTheKeptOne) {
  VoskInit& kept = Launch();
  engine::Object& twin = world->SceneRoot().AddChild("Twin");
  // Called by hand, so the duplicate's removal can be checked at once instead of after a frame.
  twin.Add<VoskInit>().OnCreate();
  EXPECT_TRUE(twin.Destroying());

  engine::Object& placed = world->SceneRoot().AddChild("Placed");
  VoskInit& loose = placed.Add<VoskInit>();
  // Must be cleared before OnCreate, which is where a single boot object gives way to the kept
  // one.
  loose.singleton = false;
  loose.OnCreate();
  EXPECT_EQ(placed.Name(), "Placed");
  EXPECT_EQ(VoskInit::Instance(), &kept);
  ASSERT_TRUE(Until([&] { return loose.IsSigned() && kept.IsSigned(); }));
  // One sign-in for each of the two living boot objects; the twin that gave way sent none.
  EXPECT_EQ(Count("sign/handid"), 2u);
}

// The timer service is shared: a second boot object neither makes its timers run faster nor takes them with it.
TEST_F(BootPeer, APlacedBootObjectNeitherSpeedsNorEndsTheSharedTimers) {
  Launch();
  engine::Object& placed = world->SceneRoot().AddChild("Placed");
  VoskInit& loose = placed.Add<VoskInit>();
  loose.singleton = false;
  loose.OnCreate();
  bool fired = false;
  Qline::SetTimeOut([&] { fired = true; }, 0.5);
  int frames = 0;
  // Half a second at 0.01 s a frame is 50 frames. If the second boot object also advanced the
  // timers, the count would be about 25, below the lower bound. The cap of 200 ends the loop
  // should the timer fail to fire.
  for (; !fired && frames < 200; ++frames) Frame();
  EXPECT_GE(frames, 49) << "half a second of 10 ms frames";
  EXPECT_LE(frames, 52);

  bool after = false;
  // Started before the placed object is destroyed, so it has to survive that object's end in order
  // to fire.
  Qline::SetTimeOut([&] { after = true; }, 0.2);
  placed.Destroy();
  EXPECT_TRUE(Until([&] { return after; }, 5s));
}

TEST_F(BootPeer, AfterTheQuitNoticeTheTimerServiceHandsOutNone) {
  const auto modules = Launch().Use<Listener>();
  Frame();
  Notice(engine::Notice::Quit);
  EXPECT_EQ(modules->heard.back(), "quit");
  EXPECT_EQ(Qline::Instance(), nullptr);
  // With the service gone the call gives 0 instead of failing.
  EXPECT_EQ(Qline::SetTimeOut([] {}, 0.1), 0);
  Launch();  // the next launch has timers again
  EXPECT_NE(Qline::Instance(), nullptr);
}

// Work handed over from the network thread runs as a routine of the boot object, and not once the object is gone.
TEST_F(BootPeer, AnEnqueuedRoutineRunsOnTheBootObjectOnlyWhileItLives) {
  VoskInit& boot = Launch();
  std::vector<std::string> steps;
  // Kept in a named variable because a coroutine lambda reaches its captures through the closure
  // object, which must outlive each routine made from it.
  auto routine = [&]() -> engine::Routine {
    steps.push_back("start");
    co_await engine::NextFrame();
    steps.push_back("next frame");
  };
  // The join ends the hand-over before the next check, so an empty list shows that nothing ran on
  // the other thread.
  std::thread([&] { boot.Enqueue(routine()); }).join();
  EXPECT_TRUE(steps.empty());
  ASSERT_TRUE(Until([&] { return steps.size() == 2; }));
  EXPECT_EQ(steps, (std::vector<std::string>{"start", "next frame"}));

  // Queued but given no frame before its world is destroyed. The frames of the new world must not
  // pick it up, so the count stays at 2.
  boot.Enqueue(routine());
  world.reset();
  VoskInit::Unconfigure();
  world = std::make_unique<engine::World>(engine::WorldSetup{});
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(steps.size(), 2u);
}

TEST_F(BootPeer, PresenceRoutesGiveTheirAnswers) {
  VoskInit& boot = Launch();
  bool authed = false;
  boot.Auth(AuthProvider::google, "ann", [&] { authed = true; });
  ASSERT_TRUE(Until([&] { return authed; }));

  Signed::ProviderMap providers;
  // Starts with a value the peer does not send, so an untouched result can't pass for an answer.
  Signed::Users ids{std::string("unset")};
  Signed::StatusMap statuses;
  std::string bot;
  int answers = 0;
  // The comma stores the answer before counting it, so when the count reaches 4 all four results
  // are filled in.
  boot.Providers([&](const Signed::ProviderMap& m) { providers = m, ++answers; });
  boot.Hids(AuthProvider::google, {"ann", "zed"}, [&](const Signed::Users& u) { ids = u, ++answers; });
  boot.Status({"p1", "p9"}, [&](const Signed::StatusMap& m) { statuses = m, ++answers; });
  boot.core().sign->Authbot(AuthProvider::apple, [&](const std::string& text) { bot = text, ++answers; });
  ASSERT_TRUE(Until([&] { return answers == 4; }));
  EXPECT_EQ(providers, (Signed::ProviderMap{{"google", "ann"}}));
  // An account without an id gives nullopt in its own place: ann is p1 and zed, the second name
  // asked for, is empty.
  EXPECT_EQ(ids, (Signed::Users{"p1", std::nullopt}));
  ASSERT_EQ(statuses.size(), 2u);
  EXPECT_EQ(statuses["p1"].at(0).status, Signed::Connect::Status::Online);
  EXPECT_EQ(statuses["p9"].at(0).status, Signed::Connect::Status::Offline);
  const auto age = std::chrono::system_clock::now() - statuses["p1"].at(0).utc;
  EXPECT_LT(std::chrono::abs(age), 60s);  // the ticks read back as a time of today
  EXPECT_EQ(bot, "bot-apple");

  // Empty lists answer at once, without a message.
  const std::size_t sent = peer.Received().size();
  // Each callback adds one if its result is empty. No frame runs before the check, so both must
  // have answered within the call.
  answers = 0;
  boot.Hids(AuthProvider::google, {}, [&](const Signed::Users& u) { answers += u.empty(); });
  boot.Status({}, [&](const Signed::StatusMap& m) { answers += m.empty(); });
  EXPECT_EQ(answers, 2);
  EXPECT_EQ(peer.Received().size(), sent);
}

TEST_F(BootPeer, MalformedPresenceRepliesAreDropped) {
  VoskInit& boot = Launch();
  ASSERT_TRUE(Until([&] { return boot.IsSigned() && boot.core().IsConnected(); }));
  const struct {
    const char* route;
    Json values;
  } cases[] = {
      {"sign/provider/p1", ParseJson(R"(["google"])")},                      // odd
      {"sign/provider/p1", ParseJson(R"(["google", "a", "google", "b"])")},  // repeated key
      {"sign/status", ParseJson(R"([["p1", [["online", "12x"]]]])")},        // ticks no number
      {"sign/status", ParseJson(R"([["p1"]])")},                             // no pair
      {"sign/auth", ParseJson(R"([false])")},                                // refused
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.route);
    // Sets the peer's next reply on this route before the request goes out.
    peer.Command({{"do", "once"}, {"route", c.route}, {"values", c.values}});
    bool called = false;
    const std::string route = c.route;
    if (route == "sign/auth")
      boot.Auth(AuthProvider::email, "a@b.c", [&] { called = true; });
    else if (route == "sign/status")
      boot.Status({"p1"}, [&](const Signed::StatusMap&) { called = true; });
    else
      boot.Providers([&](const Signed::ProviderMap&) { called = true; });
    bool ponged = false;
    // The ping leaves after the request, so its answer shows that the bad reply has already come
    // through. Without it, an uncalled callback might just mean that the reply was still on its
    // way.
    boot.core().Ping(1, [&](const Json&) { ponged = true; });
    ASSERT_TRUE(Until([&] { return ponged; }));
    Frame();
    EXPECT_FALSE(called);
  }
  // The refused sign-in among the cases must leave the old id in place.
  EXPECT_EQ(boot.core().id(), "p1");
}

TEST_F(BootPeer, OnTheDesktopNoHeartbeatAndPauseKeepsTheLinkButFocusLossSaves) {
  VoskInit& boot = Launch();
  const auto listener = boot.Use<Listener>();
  ASSERT_TRUE(Until([&] { return boot.IsSigned() && boot.core().IsConnected(); }));
  Notice(engine::Notice::Background);
  Notice(engine::Notice::FocusLost);
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"connect", "pause", "blur"}));
  EXPECT_EQ(store.saves, 1);
  // Here false is the passing result: the link stays up for the whole 1.5 seconds.
  EXPECT_FALSE(Until([&] { return !boot.core().IsConnected(); }, 1500ms));
  EXPECT_EQ(Count("sign/alive"), 0u);
}

TEST_F(BootPeer, OnAPhoneHeartbeatsFollowThePeriodAndPauseClosesTheLink) {
  // Set before the launch, because the key and the heartbeats checked below depend on the
  // platform.
  SetPlatform(Platform::Android);
  VoskInit& boot = Launch();
  EXPECT_EQ(boot.GetHIDKey(0), "hid:0");
  ASSERT_TRUE(Until([&] { return Count("sign/alive") == 1; }));
  // The peer's period is one second; the next heartbeat waits for it after the reply.
  ASSERT_TRUE(Until([&] { return boot.core().sign->timerIndexOut() >= 0; }));
  // Changes just the reply to the next heartbeat. The second one therefore still follows after 1
  // second, and the third comes 3 seconds after the second's reply.
  peer.Command({{"do", "once"}, {"route", "sign/alive"}, {"values", Json::array({3})}});
  double start = world->Time();
  ASSERT_TRUE(Until([&] { return Count("sign/alive") == 2; }));
  // Game time runs on while a message travels to the peer, more on a busy machine; half a second still tells a
  // one-second period from a three-second one.
  EXPECT_NEAR(world->Time() - start, 1.0, 0.5);
  // The new period counts from the handling of the reply, so the start time is taken once that has
  // happened.
  ASSERT_TRUE(Until([&] { return boot.core().sign->frequency() == 3; }));
  start = world->Time();
  ASSERT_TRUE(Until([&] { return Count("sign/alive") == 3; }));
  EXPECT_NEAR(world->Time() - start, 3.0, 0.5);

  // The creation counted as the first pause notice, so this one closes; no reconnect runs while paused.
  Notice(engine::Notice::Background);
  ASSERT_TRUE(Until([&] { return !boot.core().IsConnected(); }));
  const std::size_t before = Count("sign/alive");
  EXPECT_FALSE(Until([&] { return boot.core().IsConnected(); }, 2500ms));
  EXPECT_EQ(Count("sign/alive"), before);  // the period ran, but nothing went out

  Notice(engine::Notice::Foreground);
  ASSERT_TRUE(Until([&] { return Count("sign/alive") == before + 1; }));
  const Json received = peer.Received();
  // The heartbeat is the last message, so the one before it must be the restore: the link takes up
  // its id again before heartbeats go on.
  EXPECT_EQ(received[received.size() - 2], Json::array({"sign/restore", "p1"}));
}

TEST_F(BootPeer, AHeartbeatReplyThatIsNoWholePeriodChangesNothing) {
  SetPlatform(Platform::IOS);
  VoskInit& boot = Launch();
  ASSERT_TRUE(Until([&] { return boot.IsSigned() && boot.core().sign->timerIndexOut() >= 0; }));
  Signed& sign = *boot.core().sign;
  const struct {
    Json reply;
    bool restarts;
  } cases[] = {
      {Json::array({0}), false}, {Json::array({2.5}), false}, {Json::array({"3"}), false}, {Json::array(), true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(DumpJson(c.reply));
    peer.Command({{"do", "once"}, {"route", "sign/alive"}, {"values", c.reply}});
    // Read before the next heartbeat goes out, so a changed index afterwards shows that its reply
    // started a new timer.
    const int interval = sign.timerIndexOut();
    const std::size_t sent = Count("sign/alive");
    ASSERT_TRUE(Until([&] { return Count("sign/alive") == sent + 1; }));
    // The condition can't come true, so this simply runs frames for 200 ms. With at least 5 ms of
    // sleep each that is about 40 frames, or 0.4 s of game time, less than the period of 1 second,
    // so no further heartbeat falls due.
    Until([] { return false; }, 200ms);  // the reply comes and is handled
    EXPECT_EQ(sign.frequency(), 1);
    EXPECT_EQ(sign.timerIndexOut() != interval, c.restarts);
  }
}

TEST_F(BootPeer, OffPhonesAnUnansweredHeartbeatLogsItsTimeOut) {
  VoskInit& boot = Launch();
  ASSERT_TRUE(Until([&] { return boot.IsSigned() && boot.core().IsConnected(); }));
  peer.Command({{"do", "silent"}, {"route", "sign/alive"}});
  test::LogCapture capture;
  // Started by hand, since the desktop sends no heartbeats of its own.
  boot.core().sign->AliveStart();
  const auto timedOut = [&] {
    const auto lines = capture.Lines();
    return std::find(lines.begin(), lines.end(), "info [NET] AliveSend Timeout Disconnected") != lines.end();
  };
  const double start = world->Time();
  ASSERT_TRUE(Until(timedOut));
  // Measured in game time; the tolerance of 0.05 is five frames.
  EXPECT_NEAR(world->Time() - start, 2.0, 0.05);
  EXPECT_EQ(boot.core().sign->timerIndexIn(), -1);
}

// Hands the peer its own ping interval and time-out through its environment. At 300 each, the
// healthy wait of 1200 ms spans about four intervals before the peer is told to go deaf.
class BootDeafPeer : public BootPeer {
 protected:
  BootDeafPeer() : BootPeer({"PEER_PING_INTERVAL=300", "PEER_PING_TIMEOUT=300"}) {}
};

TEST_F(BootDeafPeer, AServerThatStopsAnsweringPingsLosesTheLink) {
  VoskInit& boot = Launch();
  const auto listener = boot.Use<Listener>();
  ASSERT_TRUE(Until([&] { return boot.IsSigned() && boot.core().IsConnected(); }));
  // Several ping periods pass while the peer answers.
  EXPECT_FALSE(Until([&] { return !boot.core().IsConnected(); }, 1200ms));
  // Begun after the healthy stretch, so a warning found in it belongs to the deaf peer.
  test::LogCapture capture;
  peer.Command({{"do", "deaf"}});
  ASSERT_TRUE(Until([&] { return listener->heard.back() == "disconnect"; }, 3s));
  const auto lines = capture.Lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "warning [NET] the server stopped answering pings"), lines.end());
  peer.Command({{"do", "hear"}});
  // Nothing here asks for a new connection; the boot object has to make it by itself.
  EXPECT_TRUE(Until([&] { return boot.core().IsConnected(); }, 5s));
}

}  // namespace

}  // namespace vosk
