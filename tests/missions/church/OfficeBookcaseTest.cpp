// The office once the library has slid its bookcase aside: the mechanism stands bared with each rosary as the
// library left it, and a tap slides the bookcase back over it; a second tap while it slides leaves the player in
// the office.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "app/Application.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "game/state/Store.h"
#include "game/state/Tools.h"
#include "missions/church/ChurchKeys.h"
#include "missions/church/ChurchOfficeManager.h"

namespace {

using namespace missions::church;

// The fixture runs the whole application on an in-memory store, opens the office, writes what the
// library would have left behind and loads the office again. The test then taps through the
// scene's manager and lets frames pass so that the slide can play out.
struct OfficeBookcase : ::testing::Test {
  OfficeBookcase() {
    store->Set("currentMission", std::string("Church"));
    game = std::make_unique<app::Application>(app::Options{LOOSE_ENDS_CONTENT, store, 1, {}, {}, "ChurchOffice"});
    Run(0.5);
    game::Tools::SetPrefBool(PREFS_CHURCH_LIBRARY_MOVED, true);
    game::Tools::SetPrefBool(PREFS_CHURCH_ROSARY_GREEN_USED, true);
    game::Tools::SetPrefBool(PREFS_CHURCH_ROSARY_GREEN_ROTATED, true);
    // Red is used but not rotated while green is both, so the test sees each of the two pictures a
    // rosary can have.
    game::Tools::SetPrefBool(PREFS_CHURCH_ROSARY_RED_USED, true);
    // The first load came before these flags were written; loading again lets the office start
    // from them.
    game->World().LoadScene("ChurchOffice");
    Run(0.5);
  }
  void Run(double seconds) {
    // Time moves in fixed steps of a thirtieth of a second with no input, so half a second is
    // about 15 frames.
    for (double t = 0; t < seconds; t += 1.0 / 30) game->Frame(1.0 / 30, {});
  }
  // An object that is missing, inactive or fully transparent counts as not shown.
  bool Shown(std::string_view name) const {
    const engine::Object* object = game->World().SceneRoot().FindDeep(name);
    return object && object->Active() && object->alpha > 0;
  }
  ChurchOfficeManager& Office() const {
    // The manager is looked up afresh on each call, and nothing is checked on the way, so the
    // office must be the loaded scene.
    return *game->World().SceneRoot().FindDeep("ChurchOfficeManager")->Get<ChurchOfficeManager>();
  }

  std::shared_ptr<game::MemoryStore> store = std::make_shared<game::MemoryStore>();
  std::unique_ptr<app::Application> game;
};

TEST_F(OfficeBookcase, ShowsTheMechanismAsTheLibraryLeftItAndSlidesBackOnce) {
  ASSERT_EQ(game->World().SceneName(), "ChurchOffice");
  EXPECT_TRUE(Shown("LibraryMoved"));
  EXPECT_FALSE(Shown("LibraryNormal"));
  EXPECT_TRUE(Shown("RosaryGreenRotated"));
  EXPECT_FALSE(Shown("RosaryGreen"));
  EXPECT_TRUE(Shown("RosaryRed"));
  EXPECT_FALSE(Shown("RosaryRedRotated"));

  Office().ClickLibrary();
  EXPECT_FALSE(Office().Sequence().empty());
  // No frame has run since the first tap, so the sequence is still pending when this one arrives.
  Office().ClickLibrary();
  Run(1);
  EXPECT_EQ(game->World().SceneName(), "ChurchOffice");
  EXPECT_TRUE(Office().Sequence().empty());
  // The flag must be cleared along with the picture, or the next load would start from a moved
  // bookcase.
  EXPECT_FALSE(game::Tools::GetPrefBool(PREFS_CHURCH_LIBRARY_MOVED));
  EXPECT_TRUE(Shown("LibraryNormal"));
  EXPECT_FALSE(Shown("LibraryMoved"));
  EXPECT_FALSE(Shown("Mechanism"));
}

}  // namespace
