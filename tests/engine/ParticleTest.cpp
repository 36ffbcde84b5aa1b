/*
 * Runs a particle system inside a small world and checks its births, motion, drawing, pausing and
 * the reading of its fields. The helper builds an emitter with an inactive child as the template,
 * and the tests then step the world by thirtieths of a second. With spread and sway at zero the
 * path of a particle follows from its age alone, so positions can be checked without knowing the
 * random numbers.
 */
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "engine/DrawList.h"
#include "engine/ParticleSystem.h"

namespace engine::testing {
namespace {

// A stream of 10 particles a second living 2 s, born on a line 100 units wide and falling 50 units a second.
ParticleSystem& MakeSnow(World& world, std::vector<std::pair<std::string, std::string>> fields) {
  Object& snow = world.SceneRoot().AddChild("Snow");
  // The fields are in place before the component is added and before the first frame, so the
  // system starts with them.
  snow.attributes.fields = std::move(fields);
  Object& flake = snow.AddChild("Particle");
  flake.SetActive(false);
  flake.pictures.push_back({"pictures/flake.webp", {-2, -2, 2, 2}});
  return snow.Add<ParticleSystem>();
}

// Rate times life gives the steady number in the air: 10 x 2 = 20.
const std::vector<std::pair<std::string, std::string>> kSteadyFall = {
    {"rate", "10"}, {"life", "2"}, {"area", "0 0 100 0"}, {"velocity", "0 50"}, {"spread", "0 0"}, {"sway", "0"}};

TEST(Particles, TheFirstFrameFillsTheAirAndEachParticleIsDrawnFromTheTemplate) {
  World world = MakeWorld();
  ParticleSystem& snow = MakeSnow(world, kSteadyFall);
  // One frame at this rate would bear only a third of a particle, so the 20 below must come from
  // filling the air in advance.
  world.Frame(1.0 / 30, {});
  ASSERT_NEAR(static_cast<float>(snow.Particles().size()), 20, 1);
  for (const auto& p : snow.Particles()) {
    EXPECT_GE(p.position.x, 0);
    EXPECT_LE(p.position.x, 100);
    EXPECT_NEAR(p.position.y, 50 * p.age, 0.01f) << "falls at its velocity from the line it was born on";
    EXPECT_LT(p.age, 2);
  }
  size_t flakes = 0;
  for (const auto& item : world.BuildDrawList().items)
    if (const auto* picture = std::get_if<PictureDraw>(&item); picture && picture->file == "pictures/flake.webp")
      ++flakes;
  EXPECT_GT(flakes, 15u) << "all but those still fading in at their birth";
  EXPECT_LE(flakes, snow.Particles().size());
}

TEST(Particles, PausedTheyHangWhereTheyAreAndPlayedTheyGoOn) {
  World world = MakeWorld();
  ParticleSystem& snow = MakeSnow(world, kSteadyFall);
  world.Frame(1.0 / 30, {});
  snow.Pause();
  const auto before = snow.Particles();
  // Thirty frames make one second, in which a running system would let each particle fall 50 units
  // and bear about ten more.
  for (int i = 0; i < 30; ++i) world.Frame(1.0 / 30, {});
  ASSERT_EQ(snow.Particles().size(), before.size());
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(snow.Particles()[i].position.y, before[i].position.y);
  snow.Play();
  world.Frame(1.0 / 30, {});
  EXPECT_GT(snow.Particles().front().position.y, before.front().position.y);
}

TEST(Particles, AFieldThatIsNoNumberKeepsItsDefault) {
  World world = MakeWorld();
  // A velocity needs two numbers, so "3" alone is refused as "lots" is, and the valid life beside
  // them is still read.
  ParticleSystem& snow = MakeSnow(world, {{"rate", "lots"}, {"velocity", "3"}, {"life", "1.5"}});
  world.Frame(1.0 / 30, {});
  // Compared with a fresh system, so the test holds when a default is changed.
  EXPECT_EQ(snow.rate, ParticleSystem{}.rate);
  EXPECT_EQ(snow.velocity.y, ParticleSystem{}.velocity.y);
  EXPECT_EQ(snow.life, 1.5f);
}

}  // namespace
}  // namespace engine::testing
