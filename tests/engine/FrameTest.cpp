#include <gtest/gtest.h>

#include "WorldFixture.h"

namespace engine::testing {
namespace {

// Objects made outside a frame: creation first, then, in the next frame, first frames before any frame step.
TEST(Frame, StepsRunInTheirOrder) {
  Journal j;  // outlives the world, whose end steps still write to it
  World world = MakeWorld();
  Object& a = world.SceneRoot().AddChild("A");
  a.Add<Recorder>(j, "a");
  Object& b = world.SceneRoot().AddChild("B");
  b.Add<Recorder>(j, "b");
  world.Frame(0.02, {});
  EXPECT_EQ(j.lines, (std::vector<std::string>{"a create", "b create", "a first", "b first", "a fixed", "b fixed",
                                               "a frame", "b frame", "a late", "b late"}));
}

TEST(Frame, FixedStepsFollowTheClockNotTheFrames) {
  Journal j;  // outlives the world, whose end steps still write to it
  World world = MakeWorld();
  world.SceneRoot().AddChild("A").Add<Recorder>(j, "a");
  world.Frame(0.05, {});  // two fixed steps, 0.01 left over
  world.Frame(0.01, {});  // the third
  EXPECT_EQ(std::ranges::count(j.lines, std::string("a fixed")), 3);
}

TEST(Frame, InactiveObjectsWaitForTheirCreation) {
  Journal j;  // outlives the world, whose end steps still write to it
  World world = MakeWorld();
  Object& a = world.SceneRoot().AddChild("A");
  a.SetActive(false);
  a.Add<Recorder>(j, "a");
  world.Frame(0.02, {});
  EXPECT_TRUE(j.lines.empty());
  EXPECT_FALSE(world.FirstFramesPending());
  a.SetActive(true);
  EXPECT_TRUE(world.FirstFramesPending());
  world.Frame(0.02, {});
  EXPECT_FALSE(world.FirstFramesPending());
  EXPECT_EQ(j.lines.front(), "a create");
  EXPECT_NE(std::ranges::find(j.lines, "a first"), j.lines.end());
}

TEST(Lifetime, DestructionWaitsForTheEndOfTheFrame) {
  Journal j;  // outlives the world, whose end steps still write to it
  World world = MakeWorld();
  Object& a = world.SceneRoot().AddChild("A");
  a.Add<Recorder>(j, "a");
  Handle<Object> handle(a);
  world.Frame(0.02, {});
  a.Destroy();
  a.Destroy();  // twice is harmless
  EXPECT_TRUE(handle);
  EXPECT_EQ(world.Find("A"), &a);
  world.Frame(0.02, {});
  EXPECT_FALSE(handle);
  EXPECT_EQ(world.Find("A"), nullptr);
  EXPECT_EQ(j.lines.back(), "a end");
}

TEST(Lifetime, KeptObjectsSurviveButSceneObjectsDoNot) {
  World world = MakeWorld();
  Object& kept = world.SceneRoot().AddChild("Controller");
  Object& room = world.SceneRoot().AddChild("Room");
  world.Keep(kept);
  Handle<Object> keptHandle(kept), roomHandle(room);
  world.Frame(0.02, {});
  // A scene swap needs scene data, so simulate it the way a load does: a fresh root.
  world.SceneRoot().Children()[0]->Destroy();
  world.Frame(0.02, {});
  EXPECT_TRUE(keptHandle);
  EXPECT_FALSE(roomHandle);
}

TEST(Lookup, SceneWideSeesActiveOnlyButUnderAParentSeesAll) {
  World world = MakeWorld();
  Object& items = world.SceneRoot().AddChild("Items");
  Object& rope = items.AddChild("Rope");
  rope.SetActive(false);
  EXPECT_EQ(world.Find("Rope"), nullptr);
  EXPECT_EQ(items.Find("Rope"), &rope);
  EXPECT_EQ(world.SceneRoot().FindDeep("Rope"), &rope);
  Object& kept = world.KeptRoot().AddChild("Rope");
  EXPECT_EQ(world.Find("Rope"), &kept);
  rope.SetActive(true);
  EXPECT_EQ(world.Find("Rope"), &rope);  // the room's before the kept ones
}

}  // namespace
}  // namespace engine::testing
