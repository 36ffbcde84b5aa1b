// The fades and helpers that rooms lean on: a figure of many sprites faded as one, a skeleton's short fixed fade,
// a button hidden in place, and the small text and list tools.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "../support/GameFixture.h"
#include "engine/Skeleton.h"
#include "game/hud/Button.h"
#include "game/room/Fades.h"
#include "game/room/Utilities.h"
#include "game/state/Tools.h"
#include "game/ui/SpriteHelper.h"

namespace game {
namespace {

// Time moves in frames of a tenth of a second here, so Run(0.6) is 6 frames, and the checks sit at
// least a frame away from the moment a fade should end.
class FadesTest : public test::GameFixture {
 protected:
  // The picture is what makes an object count as drawing; a child added without one is passed over
  // by the fades of a whole figure.
  engine::Object& Drawn(engine::Object& parent, const std::string& name) {
    engine::Object& o = parent.AddChild(name);
    o.pictures.push_back({"x.webp", {0, 0, 10, 10}});
    return o;
  }
};

TEST_F(FadesTest, AFigureFadesOutWholeAndTheAvoidedPartsStay) {
  engine::Object& guard = Drawn(world().SceneRoot(), "Guard");
  engine::Object& arm = Drawn(guard, "Arm");
  engine::Object& glow = Drawn(guard, "ArmGlow");
  guard.AddChild("Bones");  // draws nothing: skipped
  int ends = 0;
  // This form runs the action once per drawing object, so Guard, Arm and ArmGlow give 3 and Bones
  // adds nothing. A caller that wants a single call must not rely on it.
  Tools::FadeOutSpriteWithChildren("Guard", [&] { ++ends; });
  Run(0.6);
  EXPECT_EQ(ends, 3) << "once for each object that draws";
  EXPECT_EQ(guard.alpha, 0);
  EXPECT_EQ(arm.alpha, 0);

  int lastEnds = 0;
  // Here the action runs once, after the whole tree. The avoided word matches any part of a name,
  // so "Glow" leaves out ArmGlow, which keeps the alpha of 0 that the fade out gave it.
  Tools::FadeInSpriteWithChildren("Guard", 1, "Glow", [&] { ++lastEnds; });
  Run(0.5);
  EXPECT_EQ(lastEnds, 0) << "the action waits for the whole tree";
  Run(0.6);
  EXPECT_EQ(lastEnds, 1);
  EXPECT_EQ(guard.alpha, 1);
  EXPECT_EQ(glow.alpha, 0) << "names holding the avoided word are left alone";
}

TEST_F(FadesTest, ASkeletonFadesInAFixedShortTimeOrAtOnce) {
  engine::Object& figure = world().SceneRoot().AddChild("Figure");
  engine::Object& spot = world().SceneRoot().AddChild("FigureSpot");
  auto& skeleton = figure.Add<engine::Skeleton>();
  Frame();
  bool done = false;
  // The speed of 2 does not stretch the fade: after 0.2 s the skeleton still shows, and after 0.4
  // s it is gone and the action has run.
  Tools::FadeOutSkeleton(skeleton, 2, "FigureSpot", [&] { done = true; });
  EXPECT_FALSE(spot.ActiveSelf()) << "the named object goes as the fade starts";
  Run(0.2);
  EXPECT_GT(skeleton.Alpha(), 0);
  Run(0.2);
  EXPECT_EQ(skeleton.Alpha(), 0) << "a speed of 2 still fades in 0.35 s";
  EXPECT_TRUE(done);
  // No frame runs between this call and its checks, so both the full alpha and the switched-on
  // spot must be in place when the call returns.
  Tools::FadeInSkeleton(skeleton, 0, &spot);
  EXPECT_EQ(skeleton.Alpha(), 1) << "a speed of 0 is at once";
  EXPECT_TRUE(spot.ActiveSelf());
  Tools::FadeOutSkeleton(skeleton, "FigureSpot");
  EXPECT_FALSE(spot.ActiveSelf());
  Run(0.4);
  EXPECT_EQ(skeleton.Alpha(), 0);
  // Without a speed the fade in is slower than the fade out: 0.4 s leaves it part way, and 0.6 s
  // is past its end.
  Tools::FadeInSkeleton(skeleton);
  Run(0.4);
  EXPECT_GT(skeleton.Alpha(), 0);
  EXPECT_LT(skeleton.Alpha(), 1) << "the plain fade in takes half a second";
  Run(0.2);
  EXPECT_EQ(skeleton.Alpha(), 1);
}

TEST_F(FadesTest, AHiddenButtonStaysButTakesNoPress) {
  engine::Object& ok = Drawn(world().SceneRoot(), "Ok");
  Button& button = ok.Add<Button>();
  Frame();
  // Hiding switches off the Button component and clears the alpha but leaves the object active;
  // showing by the same name undoes both.
  Tools::HideButton("Ok");
  EXPECT_FALSE(button.Enabled());
  EXPECT_EQ(ok.alpha, 0);
  EXPECT_TRUE(ok.ActiveSelf());
  Tools::ShowButton("Ok");
  EXPECT_TRUE(button.Enabled());
  EXPECT_EQ(ok.alpha, 1);
}

TEST_F(FadesTest, ByNameInterfaceFadesSwitchTheChildOnFirst) {
  engine::Object& panel = world().SceneRoot().AddChild("Panel");
  engine::Object& banner = Drawn(panel, "Banner");
  Tools::InitUIImageFadedOut("Banner");
  EXPECT_FALSE(banner.ActiveSelf());
  // The child is inactive at this point, so its parent is named too, and the child must be on
  // before the first frame of the fade.
  Tools::FadeInUIImage("Banner", "Panel", 0.2f);
  EXPECT_TRUE(banner.ActiveSelf());
  Run(0.3);
  EXPECT_EQ(banner.alpha, 1);
  bool faded = false;
  Tools::FadeOutUIImage("Banner", 0.2f, [&] { faded = true; });
  Run(0.3);
  EXPECT_TRUE(faded);
  EXPECT_TRUE(banner.ActiveSelf()) << "an interface image stays on when faded out";
}

TEST_F(FadesTest, TheShortFormsOfASpriteFadeKeepTheirOwnSpeedAndSwitch) {
  engine::Object& items = world().SceneRoot().AddChild("Items");
  engine::Object& rope = Drawn(items, "Rope");
  engine::Object& cap = Drawn(world().SceneRoot(), "Cap");
  engine::Object& lid = Drawn(world().SceneRoot(), "Lid");
  // The float must reach the overload that takes a speed and not turn into the bool switch. At 1 s
  // the rope is half way through its 2 s, and only after 2.1 s is it switched off.
  Tools::FadeOutSprite("Rope", 2.0f);
  Run(1);
  EXPECT_TRUE(rope.ActiveSelf()) << "a speed, not a switch: still fading";
  Run(1.1);
  EXPECT_FALSE(rope.ActiveSelf());
  bool capDone = false, lidDone = false;
  Tools::FadeOutSprite("Cap", [&] { capDone = true; });
  // With the switch set the fade is over within 0.4 s and turns the object off. The form with an
  // action alone ends between 0.4 and 0.6 s and leaves it on.
  Tools::FadeOutSprite("Lid", true, [&] { lidDone = true; });
  Run(0.4);
  EXPECT_TRUE(lidDone);
  EXPECT_FALSE(lid.ActiveSelf());
  EXPECT_FALSE(capDone);
  Run(0.2);
  EXPECT_TRUE(capDone);
  EXPECT_TRUE(cap.ActiveSelf()) << "an action alone leaves the sprite on";
  bool shown = false;
  // The rope was switched off by its fade out, so it is reached through its parent Items, which is
  // why it was built under that object.
  Tools::FadeInSprite("Rope", "Items", [&] { shown = true; });
  Run(0.6);
  EXPECT_TRUE(shown);
  EXPECT_EQ(rope.alpha, 1);
}

TEST_F(FadesTest, DisablingRunsTheActionFirst) {
  engine::Object& door = world().SceneRoot().AddChild("Door");
  bool activeDuringAction = false;
  // The action must see the door still active, so work that needs a live object can be done there
  // before it goes off.
  Tools::DisableObjectAndExecuteAction(&door, [&] { activeDuringAction = door.ActiveSelf(); });
  EXPECT_TRUE(activeDuringAction);
  EXPECT_FALSE(door.ActiveSelf());
  // A null object is accepted: the test passes if the call simply returns.
  Tools::DisableObject(nullptr);
}

TEST_F(FadesTest, ShufflingKeepsTheNumbersAndCanGiveEveryOrder) {
  std::vector<int> one{7};
  Tools::ShuffleList(one);
  EXPECT_EQ(one, std::vector<int>{7});
  std::set<std::vector<int>> seen;
  // Three cards have 3! = 6 orders. With a fair shuffle the chance that 200 rounds miss a given
  // one is (5/6)^200, about 1e-16, so the count of 6 below is steady although the order is random.
  for (int i = 0; i < 200; ++i) {
    std::vector<int> deck{1, 2, 3};
    Tools::ShuffleList(deck);
    // The check sorts a copy, because the set needs the deck in its shuffled order.
    std::vector<int> sorted = deck;
    std::ranges::sort(sorted);
    ASSERT_EQ(sorted, (std::vector<int>{1, 2, 3}));
    seen.insert(deck);
  }
  EXPECT_EQ(seen.size(), 6u);
}

TEST(Utilities, TextsAreCutReplacedAndReadAsColours) {
  EXPECT_EQ(Tools::ReplaceFirstOccurrence("floor 3, floor 4", "floor", "room"), "room 3, floor 4");
  EXPECT_EQ(Tools::ReplaceFirstOccurrence("floor", "roof", "room"), "floor");
  // The ñ takes two bytes in UTF-8, so a split by bytes would give four pieces instead of three.
  EXPECT_EQ(Tools::SplitAll("Añ7"), (std::vector<std::string>{"A", "ñ", "7"}));
  EXPECT_TRUE(Tools::SplitAll("").empty());
  // A leading # or 0x is dropped, either case of letter is read, and what follows the sixth digit
  // is ignored. The green byte 80 is 128, and 128 / 255 is about 0.502.
  for (const char* hex : {"FF8000", "#FF8000", "0xFF8000", "#ff8000zz"}) {
    const engine::Color c = Tools::ParseColor(hex);
    EXPECT_FLOAT_EQ(c.r, 1) << hex;
    EXPECT_NEAR(c.g, 0.502f, 0.001f) << hex;
    EXPECT_FLOAT_EQ(c.b, 0) << hex;
    EXPECT_FLOAT_EQ(c.a, 1) << hex;
  }
  // The three-digit short form is refused with an exception and not widened to six digits.
  EXPECT_THROW(Tools::ParseColor("#F80"), std::invalid_argument);
  EXPECT_FALSE(Tools::IsMobile());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

class SpriteHelperTest : public test::GameFixture {
 protected:
  void SetUp() override {
    // Arrow names parent 0, the first object in the list, so it hangs under the first Exit at x =
    // 50. The second Exit is there to show that a repeated name is not picked.
    const char* sheet = R"json({"name": "Sprites/%s/Signs", "kind": "template", "objects": [
      {"name": "Exit", "pictures": [{"file": "exit.webp", "box": [0, 0, 40, 20]}]},
      {"name": "Arrow", "parent": 0, "position": [50, 0], "pictures": [{"file": "arrow.webp", "box": [0, 0, 10, 10]}]},
      {"name": "Exit", "pictures": [{"file": "other.webp", "box": [0, 0, 1, 1]}]}
    ]})json";
    for (const std::string folder : {"Lab", "Common"}) {
      std::string text = sheet;
      text.replace(text.find("%s"), 2, folder);
      Write("templates/Sprites/" + folder + "/Signs.json", text);
    }
  }
};

TEST_F(SpriteHelperTest, APictureIsTakenByNameFromTheMissionsOrTheCommonSheet) {
  // GetSpriteInAtlas looks in the current mission's folder, so the mission has to be chosen before
  // the first lookup.
  Tools::SetPrefGlobalString("currentMission", "Lab");
  const std::vector<engine::Picture> exit = SpriteHelper::GetSpriteInAtlas("Signs", "Exit");
  ASSERT_EQ(exit.size(), 2u) << "the first of that name, with what it holds";
  EXPECT_EQ(exit[0].file, "exit.webp");
  EXPECT_EQ(exit[1].file, "arrow.webp");
  // The child's box starts at 0 and its object sits at 50, so the picture comes back at 0 + 50,
  // measured from the object asked for.
  EXPECT_EQ(exit[1].box.x0, 50) << "placed where it sits in the object";
  EXPECT_EQ(SpriteHelper::GetGenericSpriteInAtlas("Signs", "Arrow").size(), 1u);
  EXPECT_EQ(SpriteHelper::GetSpriteInAtlasFullURL("Sprites/Common/Signs", "Exit").size(), 2u);
  // A name missing from the sheet and a sheet that does not exist both give an empty list, so
  // callers test for empty.
  EXPECT_TRUE(SpriteHelper::GetSpriteInAtlas("Signs", "Door").empty());
  EXPECT_TRUE(SpriteHelper::GetSpriteInAtlas("Posters", "Exit").empty());
}

}  // namespace
}  // namespace game
