// While a room holds every hotspot still (a vehicle on the move), a tap calls nothing; afterwards it calls again.
#include <gtest/gtest.h>

#include "engine/World.h"
#include "game/hud/HudHooks.h"
#include "game/room/Interactable.h"

namespace game {
namespace {

class Counter : public engine::Component {
 public:
  void Note() { ++calls; }
  const engine::HandlerTable* Handlers() const override;
  int calls = 0;
};

LOOSE_ENDS_HANDLERS(Counter, engine::Component, Note)

TEST(Interactable, ABlockedHotspotTakesNoClick) {
  Hooks() = {};
  engine::World world{engine::WorldSetup{}};
  engine::Object& spot = world.SceneRoot().AddChild("Jeep");
  spot.attributes.click = {{"Note", {}}};
  Counter& counter = spot.Add<Counter>();
  Interactable& hotspot = spot.Add<Interactable>();
  world.Frame(0.02, {});
  Interactable::blocked = true;
  hotspot.OnPointer(engine::PointerEvent{});
  EXPECT_EQ(counter.calls, 0);
  Interactable::blocked = false;
  hotspot.OnPointer(engine::PointerEvent{});
  EXPECT_EQ(counter.calls, 1);
}

}  // namespace
}  // namespace game
