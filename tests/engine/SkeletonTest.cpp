// A skeleton's second track: a blink laid over a looping sweep, each on its own clock, and emptied back to rest.
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "engine/Skeleton.h"

namespace engine {
namespace {

// The sweep turns Head by 20 degrees a second, from 0 to 40 in 2 s; the blink raises the alpha of
// Lamp from 0 to 1 in 1 s. The expected values below follow from these two rates.
constexpr const char* kDetector = R"({"default": "", "animations": {
  "sweep": {"duration": 2, "loop": true, "tracks": [{"bone": "Head", "property": "rotate", "keys": [[0, 0], [2, 40]]}]},
  "blink": {"duration": 1, "loop": true, "tracks": [{"bone": "Lamp", "property": "alpha", "keys": [[0, 0], [1, 1]]}]}
}})";

// Members are initialised in the order they are declared, so the world and the bone objects must
// stay above the skeleton.
struct Detector {
  World world = testing::MakeWorld();
  Object& root = world.SceneRoot().AddChild("Detector");
  Object& head = root.AddChild("Head");
  Object& lamp = head.AddChild("Lamp");
  Skeleton& skeleton = [this]() -> Skeleton& {
    Skeleton& s = root.Add<Skeleton>();
    s.Configure(nlohmann::json::parse(kDetector));
    return s;
  }();
  void Run(float seconds) {
    // Adding 0.5 rounds to the nearest frame: 2.5 s gives 250 frames of 0.01 s.
    for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5f); ++i) world.Frame(0.01, {});
  }
};

TEST(Skeleton, ASecondTrackPlaysOverTheFirstOnItsOwnClockAndClearsBackToRest) {
  Detector d;
  d.world.Frame(0.01, {});
  d.skeleton.Play(0, "sweep", true);
  d.Run(2.5f);
  EXPECT_NEAR(d.skeleton.Time(0), 0.5f, 0.02f);  // wrapped at the end of the loop
  // Half a second into the second pass, at 20 degrees a second.
  EXPECT_NEAR(d.head.rotation, 10, 0.5f);
  EXPECT_FALSE(d.skeleton.Playing(1));

  d.skeleton.Play(1, "blink", true);
  d.Run(0.5f);
  EXPECT_TRUE(d.skeleton.Playing(1));
  EXPECT_NEAR(d.skeleton.Time(1), 0.5f, 0.02f);
  EXPECT_NEAR(d.lamp.alpha, 0.5f, 0.03f);
  // Three seconds in all, which is 1 s into the second pass.
  EXPECT_NEAR(d.head.rotation, 20, 0.5f);  // the sweep goes on under the blink

  d.skeleton.Clear(1);
  EXPECT_FALSE(d.skeleton.Playing(1));
  // No frame runs after Clear, so the return to rest happens inside the call.
  EXPECT_FLOAT_EQ(d.lamp.alpha, 1);
  EXPECT_NEAR(d.head.rotation, 20, 0.5f);
}

TEST(Skeleton, AtSpeedZeroTheClockStands) {
  Detector d;
  d.world.Frame(0.01, {});
  d.skeleton.Play(0, "sweep", true);
  d.Run(0.5f);
  d.skeleton.timeScale = 0;
  const float at = d.skeleton.Time(0);
  d.Run(1);
  EXPECT_FLOAT_EQ(d.skeleton.Time(0), at);
  d.skeleton.Clear(0);
  EXPECT_FALSE(d.skeleton.Playing(0));
  EXPECT_FLOAT_EQ(d.head.rotation, 0);
}

}  // namespace
}  // namespace engine
