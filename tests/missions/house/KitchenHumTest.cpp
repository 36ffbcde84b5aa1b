// The kitchen's fluorescent tube hums on one looping source: walking back in from the calendar close-up, however
// often, finds it humming and starts no second one.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/Application.h"
#include "engine/World.h"
#include "game/controller/GameController.h"
#include "game/sound/Clips.h"
#include "game/state/Store.h"

namespace {

// The fixture starts the application in the kitchen on an in-memory store, and the test then moves
// between the two scenes and counts the looping hum sources after each move.
struct KitchenHum : ::testing::Test {
  KitchenHum() {
    store->Set("currentMission", std::string("House"));
    game = std::make_unique<app::Application>(app::Options{LOOSE_ENDS_CONTENT, store, 1, {}, {}, "Kitchen"});
    Run(0.5);
  }
  void Run(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 30) game->Frame(1.0 / 30, {});
  }
  void Enter(const std::string& scene) {
    game->World().LoadScene(scene);
    Run(0.5);
    // A failed ASSERT leaves only this helper, so the test goes on to its next count.
    ASSERT_EQ(game->World().SceneName(), scene);
  }
  long Hums() const {
    // Both the clip and the loop flag must match, so the same clip played once is not counted.
    return std::ranges::count_if(game::GameController::instance()->Sounds().Sources(), [](const auto& source) {
      return source.clip == game::Sound::loopAmbientFluorecent && source.loop;
    });
  }

  // Members are destroyed in reverse order, so the application goes before this handle to its
  // store.
  std::shared_ptr<game::MemoryStore> store = std::make_shared<game::MemoryStore>();
  std::unique_ptr<app::Application> game;
};

TEST_F(KitchenHum, LooksAtTheCalendarLeaveOneTubeHumming) {
  ASSERT_EQ(game->World().SceneName(), "Kitchen");
  EXPECT_EQ(Hums(), 1);
  // Three rounds show growth as well as a single slip: one extra source per return would count 2,
  // 3 and 4.
  for (int look = 1; look <= 3; ++look) {
    Enter("Calendar");
    EXPECT_EQ(Hums(), 1) << "the close-up hears the same tube, look " << look;
    Enter("Kitchen");
    EXPECT_EQ(Hums(), 1) << "back in the kitchen, look " << look;
  }
}

}  // namespace
