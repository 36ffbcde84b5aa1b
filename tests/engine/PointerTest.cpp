/*
 * Sends presses, moves and releases through a world's frames and checks which object hears them,
 * and in what order. A shared scene has two overlapping objects whose recorders write each event
 * to a journal, and the tests read back only the pointer lines. Points are given in canvas units
 * and converted to pixels by the viewport, as input events carry pixels. Each test builds its own
 * scene and clears the journal between taps where it looks at more than one.
 */
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "engine/PointerRouter.h"

namespace engine::testing {
namespace {

// Canvas point to the pixel at 1280 x 720, where the viewport shows 2133 x 1200 units.
PointerPress Press(World& w, Vec2 c) {
  const Vec2 p = w.GetViewport().ToPixels(c);
  return {p.x, p.y};
}
PointerRelease Release(World& w, Vec2 c) {
  const Vec2 p = w.GetViewport().ToPixels(c);
  return {p.x, p.y};
}
PointerMove Move(World& w, Vec2 c) {
  const Vec2 p = w.GetViewport().ToPixels(c);
  return {p.x, p.y};
}

// Back covers -100 to 100 both ways and Front, added later and so on top, only 0 to 100. A tap at
// (50, 50) is over both, one at (-50, -50) over Back alone. Only Back listens for drags.
struct Scene {
  Journal j;  // outlives the world, whose end steps still write to it
  World world = MakeWorld();
  Object* back;
  Object* front;
  Scene() {
    back = &world.SceneRoot().AddChild("Back");
    back->hit = Box{-100, -100, 100, 100};
    back->Add<Recorder>(j, "back").kinds = kPressKinds | kDragKinds;
    front = &world.SceneRoot().AddChild("Front");
    front->hit = Box{0, 0, 100, 100};
    front->Add<Recorder>(j, "front").kinds = kPressKinds;
    // Lets both recorders go through their creation and first frame, whose lines are then thrown
    // away so that tests start with an empty journal.
    world.Frame(0.02, {});
    j.lines.clear();
  }
  // Press and release arrive in the same frame, and must still give down, up and click in that
  // order.
  void Tap(Vec2 at) {
    std::vector<InputEvent> e{Press(world, at), Release(world, at)};
    world.Frame(0.02, e);
  }
  // The journal also holds the lines of the frame steps. A line is a name, a space and a kind, so
  // "front down" is kept for its "down" while "front frame" is dropped.
  std::vector<std::string> Pointer() const {
    std::vector<std::string> out;
    static const std::vector<std::string> kinds{"enter", "exit", "down", "up", "click", "dragbegin", "drag", "dragend"};
    for (const auto& l : j.lines)
      if (std::ranges::find(kinds, l.substr(l.find(' ') + 1)) != kinds.end()) out.push_back(l);
    return out;
  }
};

TEST(Pointer, OnlyTheTopmostGetsTheTap) {
  Scene s;
  s.Tap({50, 50});
  EXPECT_EQ(s.Pointer(), (std::vector<std::string>{"front down", "front up", "front click"}));
  s.j.lines.clear();
  s.Tap({-50, -50});
  EXPECT_EQ(s.Pointer(), (std::vector<std::string>{"back down", "back up", "back click"}));
}

TEST(Pointer, WithMultiTouchOffASecondFingerIsNotHeardNorItsLift) {
  Scene s;
  const auto finger = [&](Vec2 at, int id, bool down) -> InputEvent {
    const Vec2 p = s.world.GetViewport().ToPixels(at);
    if (down) return PointerPress{p.x, p.y, PointerButton::Left, true, id};
    return PointerRelease{p.x, p.y, PointerButton::Left, true, id};
  };
  s.world.SetMultiTouch(false);
  std::vector<InputEvent> two{finger({50, 50}, 1, true), finger({-50, -50}, 2, true)};
  s.world.Frame(0.02, two);
  EXPECT_EQ(s.world.Input().Touches(), 1);
  // Lifting the finger that was ignored must not lower the count: it would fall to 0 with the
  // first finger still on the screen.
  std::vector<InputEvent> lift{finger({-50, -50}, 2, false)};
  s.world.Frame(0.02, lift);
  EXPECT_EQ(s.world.Input().Touches(), 1) << "the first finger is still down";
  // The second finger pressed over Back, so a "back down" here would mean it was heard.
  EXPECT_EQ(s.Pointer(), (std::vector<std::string>{"front down"}));
  // The first finger has to be lifted before multi-touch is switched on, so that the count of 2
  // below comes from the new presses alone.
  std::vector<InputEvent> first{finger({50, 50}, 1, false)};
  s.world.Frame(0.02, first);
  s.world.SetMultiTouch(true);
  s.world.Frame(0.02, two);
  EXPECT_EQ(s.world.Input().Touches(), 2);
}

TEST(Pointer, InactiveAndPassingObjectsLetTheTapThrough) {
  Scene s;
  s.front->SetActive(false);
  s.Tap({50, 50});
  EXPECT_EQ(s.Pointer().front(), "back down");
  s.j.lines.clear();
  s.front->SetActive(true);
  // The object is active and drawn again, but the pointer goes to what lies behind it.
  s.front->passesPointer = true;
  s.Tap({50, 50});
  EXPECT_EQ(s.Pointer().front(), "back down");
}

TEST(Pointer, WhatIsFadedOutLetsTheTapThrough) {
  // The fade functions capture nothing, which lets the lambdas convert to plain function pointers.
  // The taker is the first pointer line expected after a tap at (50, 50).
  struct Case {
    const char* what;
    void (*fade)(Scene&);
    const char* taker;
  };
  const Case cases[] = {
      {"a hit area that draws nothing, unfaded", [](Scene&) {}, "front down"},
      {"almost faded out", [](Scene& s) { s.front->alpha = 0.05f; }, "front down"},
      {"faded out", [](Scene& s) { s.front->alpha = 0; }, "back down"},
      {"a sprite's part, the sprite faded out",
       [](Scene& s) {
         // The part's own alpha is untouched; it lets the tap through because its parent is faded
         // out.
         Object& part = s.front->AddChild("Part");
         part.hit = Box{0, 0, 100, 100};
         part.Add<Recorder>(s.j, "part").kinds = kPressKinds;
         s.front->alpha = 0;
       },
       "back down"},
      {"a canvas group faded out",
       [](Scene& s) {
         Object& panel = s.world.KeptRoot().AddChild("Panel");
         panel.screenSpace = true;
         // A group alpha of 0 takes the whole canvas out, the button included. In the next case it
         // is the object's own alpha that is 0, and in screen space such an object still takes the
         // tap.
         panel.groupAlpha = 0;
         Object& button = panel.AddChild("Button");
         button.hit = Box{-200, -200, 200, 200};
         button.Add<Recorder>(s.j, "button").kinds = kPressKinds;
       },
       "front down"},
      {"a clear interface cover, as a modal's backdrop is",
       [](Scene& s) {
         Object& cover = s.world.KeptRoot().AddChild("Cover");
         cover.screenSpace = true;
         cover.alpha = 0;
         cover.hit = Box{-200, -200, 200, 200};
         cover.Add<Recorder>(s.j, "cover").kinds = kPressKinds;
       },
       "cover down"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new scene for each case, so one fade does not carry over into the next.
    Scene s;
    c.fade(s);
    s.Tap({50, 50});
    // Calling front on an empty list is undefined, so a tap that nobody heard has to stop the test
    // here.
    ASSERT_FALSE(s.Pointer().empty());
    EXPECT_EQ(s.Pointer().front(), c.taker);
  }
}

TEST(Pointer, AnEventGoesToTheNearestAncestorThatTakesIt) {
  Scene s;
  // The child has a hit area but no recorder, so the tap lands on it and climbs to Back.
  Object& child = s.back->AddChild("Label");
  child.position = {-50, -50};
  child.hit = Box{-10, -10, 10, 10};
  s.Tap({-50, -50});
  EXPECT_EQ(s.Pointer().front(), "back down");
}

TEST(Pointer, ReleasingElsewhereIsNoClickAndADragCancelsIt) {
  Scene s;
  // The release at (300, 300) is outside both objects, yet the up goes to the one that was
  // pressed.
  std::vector<InputEvent> away{Press(s.world, {50, 50}), Release(s.world, {300, 300})};
  s.world.Frame(0.02, away);
  EXPECT_EQ(s.Pointer(), (std::vector<std::string>{"front down", "front up"}));
  s.j.lines.clear();
  // The drag ends at (0, -50), still over Back and below Front's area. The missing click is
  // therefore due to the drag and not to a release elsewhere.
  std::vector<InputEvent> drag{Press(s.world, {-50, -50}), Move(s.world, {-20, -50}), Move(s.world, {0, -50}),
                               Release(s.world, {0, -50})};
  s.world.Frame(0.02, drag);
  EXPECT_EQ(s.Pointer(),
            (std::vector<std::string>{"back down", "back dragbegin", "back drag", "back dragend", "back up"}));
}

TEST(Pointer, InterfaceCanvasesComeBeforeTheWorld) {
  Scene s;
  Object& panel = s.world.KeptRoot().AddChild("Panel");
  panel.screenSpace = true;
  panel.order = 5;
  // Large enough to cover both world objects, so only the layering decides who gets the tap.
  panel.hit = Box{-200, -200, 200, 200};
  panel.Add<Recorder>(s.j, "panel").kinds = kPressKinds;
  s.Tap({50, 50});
  EXPECT_EQ(s.Pointer().front(), "panel down");
  // The direct query takes canvas units, without the conversion to pixels, and must agree with the
  // tap.
  EXPECT_EQ(s.world.Pointer().HitTest({50, 50}), &panel);
}

}  // namespace
}  // namespace engine::testing
