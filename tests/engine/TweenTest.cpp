/*
 * Plays tweens and sequences on a World's tween list and checks object values after frames of
 * known length. Play takes the tween over and returns a reference to it, and after that only
 * World::Frame moves it. The times are picked so that a start, a halfway point or an end falls on
 * a known frame.
 */
#include <gtest/gtest.h>

#include "WorldFixture.h"

namespace engine::testing {
namespace {

TEST(Tween, ReadsItsStartWhenItFirstRunsAndEndsExactly) {
  World world = MakeWorld();
  Object& o = world.SceneRoot().AddChild("O");
  Tween& t = world.GetTweens().Play(AlphaTo(o, 0, 0.5f));
  t.SetEase(Ease::Linear);
  o.alpha = 0.8f;  // changed after the tween was made, before it ran
  world.Frame(0.25, {});
  // Halfway from 0.8 to 0 is 0.4; a start read when the tween was made would give 0.5.
  EXPECT_NEAR(o.alpha, 0.4f, 1e-4);
  // This frame runs to 0.75 s, past the 0.5 s length, and the value must stop at 0.
  world.Frame(0.5, {});
  EXPECT_FLOAT_EQ(o.alpha, 0);
}

TEST(Tween, AZeroSecondTweenCompletesAtTheNextUpdateNotInsideTheCall) {
  World world = MakeWorld();
  Object& o = world.SceneRoot().AddChild("O");
  bool done = false;
  world.GetTweens().Play(AlphaTo(o, 0, 0)).OnComplete([&] { done = true; });
  EXPECT_FALSE(done);
  world.Frame(0.02, {});
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(o.alpha, 0);
}

TEST(Tween, ATweenMadeInACompletionStartsAtTheFollowingUpdate) {
  World world = MakeWorld();
  Object& o = world.SceneRoot().AddChild("O");
  world.GetTweens().Play(AlphaTo(o, 0.5f, 0)).OnComplete([&] { world.GetTweens().Play(AlphaTo(o, 0, 0)); });
  world.Frame(0.02, {});
  // Had the inner zero-second tween run in this same update, alpha would already be 0.
  EXPECT_FLOAT_EQ(o.alpha, 0.5f);
  world.Frame(0.02, {});
  EXPECT_FLOAT_EQ(o.alpha, 0);
}

TEST(Tween, DiesWithItsObjectAndRunsWhileItIsInactive) {
  World world = MakeWorld();
  Object& o = world.SceneRoot().AddChild("O");
  bool called = false;
  world.GetTweens().Play(AlphaTo(o, 0, 2)).OnComplete([&] { called = true; });
  o.SetActive(false);
  world.Frame(0.5, {});
  EXPECT_LT(o.alpha, 1);
  o.Destroy();
  world.Frame(0.1, {});
  // Far longer than the 2 s tween, so a tween that outlived its object would have completed here.
  world.Frame(5, {});
  EXPECT_FALSE(called);
  EXPECT_EQ(world.GetTweens().Count(), 0u);
}

TEST(Sequence, AppendJoinIntervalAndCallbacksKeepTheirTimes) {
  World world = MakeWorld();
  Object& o = world.SceneRoot().AddChild("O");
  std::vector<std::string> log;
  auto seq = std::make_unique<Sequence>();
  auto fade = AlphaTo(o, 0, 0.2f);
  // With linear easing, half the time gives half the value, which the 0.5 below relies on.
  fade->SetEase(Ease::Linear);
  seq->AppendInterval(0.1f);
  seq->Append(std::move(fade));
  seq->Join(MoveTo(o, {100, 0}, 0.2f));
  seq->AppendCallback([&] { log.push_back("end"); });
  world.GetTweens().Play(std::move(seq));
  // Ends just as the interval does, so the fade has not moved yet.
  world.Frame(0.1, {});
  EXPECT_FLOAT_EQ(o.alpha, 1);
  // At 0.2 s the fade, which runs from 0.1 to 0.3 s, is halfway; the joined move shares its start.
  world.Frame(0.1, {});
  EXPECT_NEAR(o.alpha, 0.5f, 1e-3);
  EXPECT_GT(o.position.x, 0);
  world.Frame(0.15, {});
  EXPECT_FLOAT_EQ(o.alpha, 0);
  EXPECT_FLOAT_EQ(o.position.x, 100);
  EXPECT_EQ(log, std::vector<std::string>{"end"});
}

TEST(Sequence, LoopsAndCanBeKilledWithoutCompleting) {
  World world = MakeWorld();
  Object& o = world.SceneRoot().AddChild("O");
  int calls = 0;
  auto seq = std::make_unique<Sequence>();
  seq->AppendInterval(0.1f);
  seq->AppendCallback([&] { ++calls; });
  seq->SetLoops(-1);
  seq->SetOwner(&o);
  Tween& t = world.GetTweens().Play(std::move(seq));
  for (int i = 0; i < 10; ++i) world.Frame(0.1, {});
  // The bound of 9 allows one of the ten passes to fall due a frame late.
  EXPECT_GE(calls, 9);
  const int before = calls;
  t.Kill();
  world.Frame(0.1, {});
  EXPECT_EQ(calls, before);
}

}  // namespace
}  // namespace engine::testing
