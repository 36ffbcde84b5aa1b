// The body in and out of a cargo crate from the briefcase: only taking it out changes the crate's weight.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/MissionList.h"
#include "engine/World.h"
#include "game/Game.h"
#include "game/inventory/RecipeSteps.h"
#include "game/state/Tools.h"
#include "missions/hangar/HangarMission.h"

namespace {

using game::Tools::GetPrefBool;
using game::Tools::GetPrefInt;
using game::Tools::SetPrefInt;

// A briefcase without limits that notes the lines said.
struct FakeSteps : game::RecipeSteps {
  // The test fills held directly and reads said back. Adding an item twice keeps two entries,
  // while Remove drops every entry of that name.
  std::vector<std::string> held, said;
  bool Holds(std::string_view item) override { return std::ranges::find(held, item) != held.end(); }
  int CountHeld() override { return static_cast<int>(held.size()); }
  void Add(std::string_view item, bool) override { held.emplace_back(item); }
  void Remove(std::string_view item) override { std::erase(held, std::string(item)); }
  void Play(game::Clip) override {}
  void Say(std::string_view key) override { said.emplace_back(key); }
  std::string SceneName() override { return "HangarDeposit"; }
  void CloseInventory() override {}
  void ClearCornerText() override {}
  void EndTutorialMask() override {}
  void ShowDialog(std::string_view) override {}
  void ShowPagerHint(std::string_view) override {}
  bool ModalShowing(std::string_view) override { return false; }
  void OpenModal(std::string_view, std::string_view) override {}
};

// The constructor body runs after the members are built, so the current mission is set once the
// game and its empty store exist. The world comes before the game, which is built on it.
struct HangarRecipes : ::testing::Test {
  HangarRecipes() { game::Tools::SetPrefGlobalString("currentMission", "Hangar"); }
  engine::World world{engine::WorldSetup{}};
  game::Game game{{world, std::make_shared<game::MemoryStore>(), app::Missions()}};
  FakeSteps steps;
};

// The body's share is 80: Cargo3 goes from an unwritten 270 to 190, and Cargo1 from a stored 300
// to 220.
TEST_F(HangarRecipes, LoadingTheBodyLeavesTheWeightAndUnloadingTakesItsShareOff) {
  struct Case {
    const char* cargo;
    const char* bodyIn;
    const char* weight;
    int stored;  // 0: never written, so the crate's first weight
    int after;
  };
  for (const Case& c : {Case{"Cargo3", "hangarBodyInCargo3", "hangarWeightCargo3", 0, 190},
                        Case{"Cargo1", "hangarBodyInCargo1", "hangarWeightCargo1", 300, 220}}) {
    SCOPED_TRACE(c.cargo);
    if (c.stored) SetPrefInt(c.weight, c.stored);
    steps.held = {"DeadBodyPacked", "GrillBlade"};
    // The fallback is the weight before unloading. For Cargo3 nothing is stored, so this reads 190
    // + 80 = 270.
    const int before = GetPrefInt(c.weight, c.after + 80);
    EXPECT_TRUE(missions::hangar::DoHangarItemsCombinations(std::string("DeadBodyPacked_") + c.cargo, steps));
    EXPECT_TRUE(GetPrefBool(c.bodyIn));
    EXPECT_FALSE(steps.Holds("DeadBodyPacked"));
    // With the same fallback as before, this holds if loading wrote nothing or wrote the same
    // weight.
    EXPECT_EQ(GetPrefInt(c.weight, c.after + 80), before);

    // The blade is what takes the body out again, which puts it back in the briefcase.
    EXPECT_TRUE(missions::hangar::DoHangarItemsCombinations(std::string("GrillBlade_") + c.cargo, steps));
    EXPECT_FALSE(GetPrefBool(c.bodyIn));
    EXPECT_TRUE(steps.Holds("DeadBodyPacked"));
    // The fallback is now 0, so only a weight that was really written can pass.
    EXPECT_EQ(GetPrefInt(c.weight, 0), c.after);

    steps.said.clear();
    // With the crate empty the pair still returns true, but it only says a line: Cargo1 stays at
    // 220 and does not drop to 140.
    EXPECT_TRUE(missions::hangar::DoHangarItemsCombinations(std::string("GrillBlade_") + c.cargo, steps));
    EXPECT_EQ(steps.said, std::vector<std::string>{"does.not.work"});
    EXPECT_EQ(GetPrefInt(c.weight, 0), c.after);
  }
}

}  // namespace
