// The small components a scene's objects carry by name: typed lines one after another, cut-scene bands fitted to the
// window, clicks and double clicks, a loading card, capitals, a zoom and a dragged view.
#include <gtest/gtest.h>

#include "../modal/ServicesFixture.h"
#include "engine/Camera.h"
#include "engine/Label.h"
#include "game/ui/AnimatedText.h"
#include "game/ui/Bars.h"
#include "game/ui/CameraDragMove.h"
#include "game/ui/DoubleClickHandler.h"
#include "game/ui/MultiAnimatedText.h"
#include "game/ui/SceneLoader.h"
#include "game/ui/SimpleSpriteClick.h"
#include "game/ui/ToUpperCase.h"
#include "game/ui/ZoomEffect.h"

namespace game {
namespace {

// Drives scene components through a test world and checks what they leave behind: label text,
// active flags, camera position and zoom, or a handler's call count. A test adds an object under
// the scene root, sets its attributes before the component that reads them, and runs a frame
// before it acts or checks. Counter stands in for a scene's own handler, so a click binding naming
// "Go" can be seen to arrive.
class Counter final : public engine::Component {
 public:
  const engine::HandlerTable* Handlers() const override;
  void Go() { ++calls; }
  int calls = 0;
};
// Gives Counter its Handlers() table, through which the binding {"Go", {}} finds the method by
// name.
LOOSE_ENDS_HANDLERS(Counter, engine::Component, Go)

struct SceneKitTest : testing::ServicesFixture {
  // Hands the event straight to the component, so no pointer position or hit test takes part;
  // count is the only thing that varies.
  void Click(engine::Component& c, int count) {
    engine::PointerEvent e;
    e.kind = engine::PointerKind::Click;
    e.clickCount = count;
    c.OnPointer(e);
  }
  // Frames exactly one fixed step long, for behaviour that advances on the fixed clock.
  void Steps(int n) { Frames(n, engine::World::kFixedStep); }
};

TEST_F(SceneKitTest, EveryKitComponentCanBeNamedByAScene) {
  for (const char* name : {"MultiAnimatedText", "Bars", "CameraDragMove", "ZoomEffect", "SimpleSpriteClick",
                           "DoubleClickHandler", "SceneLoader", "ToUpperCase", "CursorInteractive", "FixedCamera",
                           "DesktopStore", "DummyObject", "LocalizedAlignMesh"})
    EXPECT_TRUE(world.HasComponent(name)) << name;
}

TEST_F(SceneKitTest, LinesAreTypedInTurnWithALongerPauseBeforeASentence) {
  engine::Object& o = world.SceneRoot().AddChild("Telex");
  o.attributes.fields = {{"keys", "one, two,Three"}, {"lineDelay", "1"}};
  engine::Label& label = o.Add<engine::Label>();
  o.Add<AnimatedText>();
  auto& lines = o.Add<MultiAnimatedText>();
  // A frame of zero length lets no time pass before Show, so the 0.05 s frames below measure the
  // typing alone.
  Frames(1, 0);
  lines.Show();
  Frames(9, 0.05f);
  EXPECT_EQ(label.Text(), "one");
  // Index already names the line that comes next while the label still holds the finished one.
  EXPECT_EQ(lines.Index(), 1) << "typed, and a short breath before the next line";
  Frames(9, 0.05f);
  EXPECT_EQ(label.Text(), "two");
  // 1.5 s in all since Show: "Three" is next but held back, as its capital opens a sentence and
  // lineDelay is 1 s.
  Frames(12, 0.05f);
  EXPECT_EQ(lines.Index(), 2);
  EXPECT_EQ(label.Text(), "two") << "a new sentence waits for the line delay";
  Frames(20, 0.05f);
  EXPECT_EQ(label.Text(), "Three");
  Frames(40, 0.05f);
  EXPECT_EQ(label.Text(), "Three") << "the last line stays";
}

TEST_F(SceneKitTest, TheBandsReachBothEdgesOfAnyWindow) {
  // Only the ratio counts, and the three cases fit 600 * width / height - 1100: 4:3 gives 800 -
  // 1100 = -300, 2:1 gives 1200 - 1100 = 100, and 2200:1200 gives 0.
  EXPECT_EQ(Bars::WidthDelta(4, 3), -300);
  EXPECT_EQ(Bars::WidthDelta(2, 1), 100);
  EXPECT_EQ(Bars::WidthDelta(2200, 1200), 0);
}

TEST_F(SceneKitTest, AClickAndADoubleClickRunTheirBindings) {
  engine::Object& poster = world.SceneRoot().AddChild("Poster");
  auto& counter = poster.Add<Counter>();
  poster.attributes.click = {{"Go", {}}};
  auto& single = poster.Add<SimpleSpriteClick>();
  // Card has no Counter of its own, so its "Go" has to reach the one on its parent, Poster.
  engine::Object& card = poster.AddChild("Card");
  card.attributes.click = {{"Go", {}}};
  auto& twice = card.Add<DoubleClickHandler>();
  Frames();
  Click(single, 1);
  EXPECT_EQ(counter.calls, 1);
  Click(twice, 1);
  EXPECT_EQ(counter.calls, 1) << "one click of a double click does nothing";
  Click(twice, 2);
  EXPECT_EQ(counter.calls, 2);
}

TEST_F(SceneKitTest, TheLoadingCardShowsOnlyWhileALoadIsAskedFor) {
  engine::Object& card = world.SceneRoot().AddChild("Card");
  engine::Object& door = world.SceneRoot().AddChild("Door");
  door.attributes.fields = {{"scene", "Elsewhere"}, {"loadingContainer", "Card"}};
  auto& loader = door.Add<SceneLoader>();
  Frames();
  EXPECT_FALSE(card.ActiveSelf());
  Steps(2);
  EXPECT_FALSE(card.ActiveSelf());
  // The flag is a request used up by one step: the card appears and loading falls back to false.
  loader.loading = true;
  Steps(1);
  EXPECT_TRUE(card.ActiveSelf());
  EXPECT_FALSE(loader.loading);
}

TEST_F(SceneKitTest, ALabelIsRaisedToCapitals) {
  engine::Object& o = world.SceneRoot().AddChild("Stamp");
  engine::Label& label = o.Add<engine::Label>();
  // The accented letters take two bytes each in UTF-8, so raising single bytes would leave them
  // small.
  label.SetText("confidentiel été");
  o.Add<ToUpperCase>();
  Frames();
  EXPECT_EQ(label.Text(), "CONFIDENTIEL ÉTÉ");
}

TEST_F(SceneKitTest, TheZoomClosesInWhileTheLeftButtonIsHeldAndBacksAwayToItsLimit) {
  engine::Object& o = world.SceneRoot().AddChild("Picture");
  auto& zoom = o.Add<ZoomEffect>();
  Frames();
  EXPECT_FLOAT_EQ(zoom.targetOrtho, 5);
  // One frame with the button down takes the target from 5 to 4, and the camera's half height is
  // the target times kStep.
  world.Frame(0.02f, std::vector<engine::InputEvent>{engine::PointerPress{640, 360}});
  EXPECT_FLOAT_EQ(world.GetCamera().halfHeight, 4 * ZoomEffect::kStep);
  // The button stays held without new events; five more frames would pass 3 if the target were not
  // clamped.
  Frames(5);
  EXPECT_FLOAT_EQ(world.GetCamera().halfHeight, 3 * ZoomEffect::kStep) << "no nearer than 3";
  world.Frame(0.02f, std::vector<engine::InputEvent>{engine::PointerRelease{640, 360}});
  engine::PointerPress right{640, 360};
  right.button = engine::PointerButton::Right;
  world.Frame(0.02f, std::vector<engine::InputEvent>{right});
  // From 3 the target needs two frames to reach 5; the rest show that it stops there.
  Frames(5);
  EXPECT_FLOAT_EQ(world.GetCamera().halfHeight, 5 * ZoomEffect::kStep) << "no farther than 5";
}

TEST_F(SceneKitTest, TheViewFollowsADragAgainstThePointer) {
  engine::Object& o = world.SceneRoot().AddChild("Map");
  o.attributes.fields = {{"cameraDragSpeed", "50"}};
  o.Add<CameraDragMove>();
  Frames();
  const engine::Vec2 start = world.GetCamera().position;
  world.Frame(0.1f, std::vector<engine::InputEvent>{engine::PointerPress{640, 360}});
  // The pointer moves 60 to the right at an unchanged height, so only x may change.
  world.Frame(0.1f, std::vector<engine::InputEvent>{engine::PointerMove{700, 360}});
  EXPECT_LT(world.GetCamera().position.x, start.x) << "dragged right, the view goes left";
  EXPECT_FLOAT_EQ(world.GetCamera().position.y, start.y);
  const engine::Vec2 after = world.GetCamera().position;
  world.Frame(0.1f, std::vector<engine::InputEvent>{engine::PointerRelease{700, 360}});
  world.Frame(0.1f, std::vector<engine::InputEvent>{engine::PointerMove{800, 360}});
  EXPECT_EQ(world.GetCamera().position, after) << "moving without the button moves nothing";
}

}  // namespace
}  // namespace game
