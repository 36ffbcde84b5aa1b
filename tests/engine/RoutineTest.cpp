/*
 * Runs coroutines, delayed calls and dispatch by name inside a World, moving it on by hand with
 * Frame and a chosen step, and compares an ordered text log. Tests attach a Scripted component
 * that writes to a log vector local to the test, so the order of entries shows which step ran in
 * which frame. Routines begin through Start, delayed calls through Invoke, and dispatched calls
 * reach handlers by their text name. The component keeps only a reference to the log, which is
 * destroyed before the world, so nothing it does at teardown may write there.
 */
#include <gtest/gtest.h>

#include "WorldFixture.h"

namespace engine::testing {
namespace {

class Scripted : public Component {
 public:
  explicit Scripted(std::vector<std::string>& log) : log_(log) {}
  // Waits on time first and on another routine second, so one log covers both kinds of wait and
  // the hand-over between them.
  Routine Sequence() {
    log_.push_back("start");
    co_await Seconds(0.1);
    log_.push_back("after 0.1");
    // Inner runs up to its own wait within this same frame, and this routine goes on in the frame
    // in which Inner ends.
    co_await Inner();
    log_.push_back("after inner");
  }
  Routine Inner() {
    log_.push_back("inner");
    co_await NextFrame();
    log_.push_back("inner next frame");
  }
  Routine Failing() {
    // The wait puts the throw inside a later World::Frame instead of inside Start.
    co_await NextFrame();
    throw std::runtime_error("boom");
  }
  void Poke() { log_.push_back("poke"); }
  void Say(std::string_view line) { log_.push_back("say " + std::string(line)); }
  void Turn(int wheel) { log_.push_back("turn " + std::to_string(wheel)); }
  const HandlerTable* Handlers() const override;

 private:
  std::vector<std::string>& log_;
};

// Invoke and Dispatch look handlers up by text, so a method the tests call by name has to be
// listed here.
LOOSE_ENDS_HANDLERS(Scripted, Component, Poke, Say, Turn)

TEST(Routine, FirstStepRunsInsideTheStartAndWaitsFollowTheClock) {
  World world = MakeWorld();
  std::vector<std::string> log;
  auto& s = world.SceneRoot().AddChild("S").Add<Scripted>(log);
  RoutineHandle h = s.Start(s.Sequence());
  // No frame has run yet: Start itself carries the routine to its first co_await.
  EXPECT_EQ(log, std::vector<std::string>{"start"});
  world.Frame(1.0 / 30, {});
  world.Frame(1.0 / 30, {});
  // Two frames make about 0.067 s, still short of the 0.1 s wait.
  EXPECT_EQ(log.back(), "start");
  world.Frame(1.0 / 30, {});  // 0.1 s have passed
  EXPECT_EQ(log, (std::vector<std::string>{"start", "after 0.1", "inner"}));
  world.Frame(1.0 / 30, {});
  EXPECT_EQ(log, (std::vector<std::string>{"start", "after 0.1", "inner", "inner next frame", "after inner"}));
  EXPECT_FALSE(h.Running());
}

TEST(Routine, StopsWithItsHandleAndWithItsOwner) {
  World world = MakeWorld();
  std::vector<std::string> log;
  Object& o = world.SceneRoot().AddChild("S");
  auto& s = o.Add<Scripted>(log);
  RoutineHandle stopped = s.Start(s.Sequence());
  stopped.Stop();
  // This second run logs its own "start" and is left waiting, so that only the owner's destruction
  // can end it.
  s.Start(s.Sequence());
  o.Destroy();
  // Twenty frames of 0.05 s make 1 s, ten times the wait, so a surviving routine would have logged
  // "after 0.1".
  for (int i = 0; i < 20; ++i) world.Frame(0.05, {});
  EXPECT_EQ(log, (std::vector<std::string>{"start", "start"}));
}

TEST(Routine, WaitsWhileItsObjectIsInactive) {
  World world = MakeWorld();
  std::vector<std::string> log;
  Object& o = world.SceneRoot().AddChild("S");
  auto& s = o.Add<Scripted>(log);
  s.Start(s.Inner());
  o.SetActive(false);
  // NextFrame would be over after one of these frames if the object were active.
  for (int i = 0; i < 5; ++i) world.Frame(0.05, {});
  EXPECT_EQ(log, std::vector<std::string>{"inner"});
  o.SetActive(true);
  world.Frame(0.05, {});
  EXPECT_EQ(log.back(), "inner next frame");
}

TEST(Routine, AnExceptionEndsOnlyThatRoutine) {
  World world = MakeWorld();
  std::vector<std::string> log;
  auto& s = world.SceneRoot().AddChild("S").Add<Scripted>(log);
  RoutineHandle failing = s.Start(s.Failing());
  // Both routines wait for the next frame, so Inner has to be resumed even though the other one
  // throws at that point.
  s.Start(s.Inner());
  world.Frame(0.05, {});
  world.Frame(0.05, {});
  EXPECT_FALSE(failing.Running());
  EXPECT_EQ(log.back(), "inner next frame");
}

TEST(DelayedCall, FiresByNameAndCancelsAllOfThatName) {
  World world = MakeWorld();
  std::vector<std::string> log;
  Object& o = world.SceneRoot().AddChild("S");
  auto& s = o.Add<Scripted>(log);
  s.Invoke("Poke", 0.1f);
  // A repeated name adds a second call and does not replace the first, hence two pokes from one
  // frame.
  s.Invoke("Poke", 0.1f);
  world.Frame(0.2, {});
  EXPECT_EQ(log, (std::vector<std::string>{"poke", "poke"}));
  s.Invoke("Poke", 0.1f);
  s.Invoke("Poke", 0.2f);
  // The two pending calls have different delays, and one cancel by name removes both.
  s.CancelInvoke("Poke");
  EXPECT_FALSE(s.IsInvoking("Poke"));
  // Delayed calls fire on inactive objects too.
  s.Invoke("Poke", 0.1f);
  o.SetActive(false);
  world.Frame(0.2, {});
  // Two pokes from the first part and one from the last Invoke; a cancelled call that survived
  // would raise the count.
  EXPECT_EQ(log.size(), 3u);
}

TEST(Dispatch, CallsFindTheirHandlerUpTheTreeThenInTheScene) {
  World world = MakeWorld();
  std::vector<std::string> log;
  world.SceneRoot().AddChild("Manager").Add<Scripted>(log);
  Object& hotspot = world.SceneRoot().AddChild("Hotspot");
  // Hotspot has no handler of its own and Manager is its sibling, not its parent, so only the
  // search through the scene can find Poke.
  EXPECT_TRUE(world.Dispatch({"Poke", {}}, &hotspot));
  // The text before the colon names the object whose handler is wanted.
  EXPECT_TRUE(world.Dispatch({"Manager:Poke", {}}));
  EXPECT_FALSE(world.Dispatch({"Nobody", {}}));
  EXPECT_EQ(log.size(), 2u);
}

// A scene's text argument reaches a handler that takes a view of it; without one the handler sees an empty text.
TEST(Dispatch, ATextArgumentReachesAHandlerTakingAView) {
  World world = MakeWorld();
  std::vector<std::string> log;
  world.SceneRoot().AddChild("Manager").Add<Scripted>(log);
  EXPECT_TRUE(world.Dispatch({"Say", std::string("shelf.hit.bottle1")}));
  // A number is not turned into text: the handler still runs and the dispatch counts as handled,
  // but the view is empty.
  EXPECT_TRUE(world.Dispatch({"Say", 3.0f}));
  EXPECT_EQ(log, (std::vector<std::string>{"say shelf.hit.bottle1", "say "}));
}

// A scene file writes a number as text ("ClickButton 3"): a handler taking a number reads it, and reads anything
// else as 0.
TEST(Dispatch, ANumberWrittenAsTextReachesAHandlerTakingANumber) {
  World world = MakeWorld();
  std::vector<std::string> log;
  world.SceneRoot().AddChild("Manager").Add<Scripted>(log);
  // "3rd" gives 0 and not 3, so the whole text has to be a number; the float 2.0 arrives as the
  // integer 2.
  for (const HandlerArg& arg : {HandlerArg(std::string("3")), HandlerArg(std::string("-1")), HandlerArg(2.0f),
                                HandlerArg(std::string("3rd")), HandlerArg(std::string()), HandlerArg()}) {
    EXPECT_TRUE(world.Dispatch({"Turn", arg}));
  }
  EXPECT_EQ(log, (std::vector<std::string>{"turn 3", "turn -1", "turn 2", "turn 0", "turn 0", "turn 0"}));
}

}  // namespace
}  // namespace engine::testing
