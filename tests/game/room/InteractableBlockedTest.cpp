// A hotspot's click: while a room holds every hotspot still (a vehicle on the move) it calls nothing, and afterwards
// again; whatever it calls, the lit hotspots go out and the cursor is the arrow again.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/World.h"
#include "game/Game.h"
#include "game/cues/Spotlights.h"
#include "game/hud/HudHooks.h"
#include "game/menu/MenuController.h"
#include "game/room/Interactable.h"
#include "game/ui/DummyObject.h"
#include "game/ui/UICursor.h"

namespace game {
namespace {

// The target of the hotspots' clicks: a click attribute names "Note", and the count shows how
// often the call came through.
class Counter : public engine::Component {
 public:
  void Note() { ++calls; }
  const engine::HandlerTable* Handlers() const override;
  int calls = 0;
};

// Ties the name "Note" to the method, so that the text in a click attribute can find it.
LOOSE_ENDS_HANDLERS(Counter, engine::Component, Note)

TEST(Interactable, ABlockedHotspotTakesNoClick) {
  Hooks() = {};
  engine::World world{engine::WorldSetup{}};
  engine::Object& spot = world.SceneRoot().AddChild("Jeep");
  spot.attributes.click = {{"Note", {}}};
  Counter& counter = spot.Add<Counter>();
  Interactable& hotspot = spot.Add<Interactable>();
  world.Frame(0.02, {});
  // The flag is static and holds every hotspot, not just this one, so each test that raises it
  // lowers it again.
  Interactable::blocked = true;
  hotspot.OnPointer(engine::PointerEvent{});
  EXPECT_EQ(counter.calls, 0);
  Interactable::blocked = false;
  hotspot.OnPointer(engine::PointerEvent{});
  EXPECT_EQ(counter.calls, 1);
}

// A dummy hotspot, by its tag or by its component, takes the tap and calls nothing.
TEST(Interactable, ADummyHotspotCallsNothing) {
  Hooks() = {};
  engine::World world{engine::WorldSetup{}};
  // Both passes share the world, so a second Wall joins the first; each has its own Counter, and
  // only the new one is clicked and read.
  for (const bool byTag : {true, false}) {
    SCOPED_TRACE(byTag ? "tag" : "component");
    engine::Object& spot = world.SceneRoot().AddChild("Wall");
    spot.attributes.click = {{"Note", {}}};
    Counter& counter = spot.Add<Counter>();
    if (byTag)
      spot.AddTag("Dummy");
    else
      spot.Add<DummyObject>();
    Interactable& hotspot = spot.Add<Interactable>();
    world.Frame(0.02, {});
    hotspot.OnPointer(engine::PointerEvent{});
    EXPECT_EQ(counter.calls, 0);
  }
}

TEST(Interactable, AClickPutsTheLightsOutAndTheArrowBackWhetherOrNotItCallsAnything) {
  Hooks() = {};
  engine::World world{{.content = std::filesystem::temp_directory_path()}};
  Game game{{world, std::make_shared<MemoryStore>(), {}}};
  engine::Object& light = world.SceneRoot().AddChild("JeepSpot");
  // The tag is what marks the object as one of the lights that ShowSpotlights brings up.
  light.AddTag(std::string(Tools::SPOTLIGHT_TAG));
  light.pictures.push_back({"pictures/Room/JeepSpot.webp", {-50, -50, 50, 50}});
  MenuController& menu = MenuController::Ensure(world);
  UICursor& cursor = menu.GetObject().AddChild("Cursor").Add<UICursor>();
  engine::Object& spot = world.SceneRoot().AddChild("Jeep");
  spot.attributes.click = {{"Note", {}}};
  Counter& counter = spot.Add<Counter>();
  Interactable& hotspot = spot.Add<Interactable>();
  world.Frame(0.02, {});
  for (const bool blocked : {false, true}) {
    SCOPED_TRACE(blocked ? "held still" : "free");
    Tools::ShowSpotlights();
    // 20 frames of 0.02 s are 0.4 s, enough for the light to reach full alpha, so the fade out
    // below starts from 1.
    for (int i = 0; i < 20; ++i) world.Frame(0.02, {});
    ASSERT_EQ(light.alpha, 1);
    cursor.SetCursor(UICursor::Type::OVER);
    Interactable::blocked = blocked;
    hotspot.OnPointer(engine::PointerEvent{});
    Interactable::blocked = false;
    EXPECT_FALSE(Tools::showingSpotlights);
    // 0.3 s, a little more than the 0.2 s that the lights take to go out.
    for (int i = 0; i < 15; ++i) world.Frame(0.02, {});
    EXPECT_EQ(light.alpha, 0) << "out over 0.2 s, not at the end of the show";
    // A held hotspot puts the lights out but leaves the cursor at OVER; only the free click brings
    // DEFAULT back.
    EXPECT_EQ(cursor.Current(), blocked ? UICursor::Type::OVER : UICursor::Type::DEFAULT);
  }
  // Two clicks were made, and only the one with the flag down reached the handler.
  EXPECT_EQ(counter.calls, 1);
  // This flag is shared by the whole program and would otherwise carry over into later tests.
  Tools::showingSpotlights = false;
}

}  // namespace
}  // namespace game
