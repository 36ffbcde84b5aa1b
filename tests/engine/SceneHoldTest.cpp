#include <gtest/gtest.h>

#include <fstream>

#include "WorldFixture.h"

namespace engine::testing {
namespace {

// A content folder with one empty room.
std::filesystem::path ContentWithRoom(const std::string& room) {
  const std::filesystem::path content = std::filesystem::path(::testing::TempDir()) / "scene-hold-content";
  std::filesystem::create_directories(content / "scenes");
  std::ofstream(content / "scenes" / (room + ".json"))
      << R"({"name": ")" << room << R"(", "kind": "room", "scale": 1, "objects": []})";
  return content;
}

// A room loaded in the background waits, once allowed in, for as long as the hold says it is not ready; a room
// loaded at once does not ask.
TEST(SceneHold, AnAllowedLoadWaitsUntilTheHoldLetsItIn) {
  World world(WorldSetup{ContentWithRoom("Next")});
  bool ready = false;
  std::vector<std::string> asked;
  world.HoldSceneLoads([&](const std::string& scene) {
    asked.push_back(scene);
    return ready;
  });
  auto load = world.LoadSceneAsync("Next");
  load->allowActivation = false;
  world.Frame(0.1, {});
  EXPECT_TRUE(asked.empty()) << "a load not yet allowed in is not held";
  load->allowActivation = true;
  world.Frame(0.1, {});
  world.Frame(0.1, {});
  EXPECT_NE(world.SceneName(), "Next");
  EXPECT_FALSE(load->done);
  EXPECT_EQ(asked, (std::vector<std::string>{"Next", "Next"}));
  ready = true;
  world.Frame(0.1, {});
  EXPECT_EQ(world.SceneName(), "Next");
  EXPECT_TRUE(load->done);

  asked.clear();
  ready = false;
  world.LoadScene("Next");
  world.Frame(0.1, {});
  EXPECT_TRUE(asked.empty());
}

}  // namespace
}  // namespace engine::testing
