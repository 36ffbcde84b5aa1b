// The pipet carried onto the lab's shelf: chosen when the shelf opens, forgotten once read, and shown in the corner
// only while it is still the chosen item.
#include <gtest/gtest.h>

#include <memory>

#include "app/Application.h"
#include "engine/World.h"
#include "game/hud/HUD.h"
#include "game/inventory/GridItem.h"
#include "game/inventory/GridManager.h"
#include "game/state/Store.h"
#include "missions/lab/ShelfManager.h"

namespace {

using missions::lab::ShelfManager;

struct Shelf : ::testing::Test {
  Shelf() {
    store->Set("currentMission", std::string("Lab"));
    game = std::make_unique<app::Application>(app::Options{LOOSE_ENDS_CONTENT, store, 1, {}, {}, "WorkRoom"});
    Run(0.1);
    game::HUD::Instance()->AddItem("Pipet", false);
  }
  ~Shelf() override { ShelfManager::itemName.clear(); }
  void Run(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 30) game->Frame(1.0 / 30, {});
  }
  void OpenWith(const std::string& item) {
    ShelfManager::itemName = item;
    game->World().LoadScene("Shelf");
    Run(0.1);
    ASSERT_EQ(game->World().SceneName(), "Shelf");
  }
  game::GridManager& Grid() { return *game::HUD::Instance()->GetObject().GetInChildren<game::GridManager>(); }
  bool IconShown() {
    const engine::Object* banner = game::HUD::Instance()->pickedItem.Get();
    return banner && banner->Active();
  }

  std::shared_ptr<game::MemoryStore> store = std::make_shared<game::MemoryStore>();
  std::unique_ptr<app::Application> game;
};

TEST_F(Shelf, TheCarriedPipetIsChosenOnceAndItsIconFollows) {
  OpenWith("Pipet");
  ASSERT_TRUE(Grid().selectedItem);
  EXPECT_EQ(Grid().selectedItem->itemName, "Pipet");
  EXPECT_TRUE(ShelfManager::itemName.empty());
  Run(1);
  EXPECT_TRUE(IconShown());
  // A second visit, as after leaving for the menu and continuing, comes with nothing chosen.
  game->World().LoadScene("Shelf");
  Run(0.1);
  EXPECT_FALSE(Grid().selectedItem);
}

TEST_F(Shelf, APipetUsedBeforeItsIconShowsLeavesNoIcon) {
  OpenWith("Pipet");
  Grid().selectedItem = nullptr;
  Run(1);
  EXPECT_FALSE(IconShown());
}

}  // namespace
