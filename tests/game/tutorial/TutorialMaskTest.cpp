#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "OverlayFixture.h"
#include "engine/PointerRouter.h"
#include "game/inventory/GridItem.h"
#include "game/inventory/GridManager.h"
#include "game/room/Interactable.h"
#include "game/tutorial/CircleMask.h"

namespace game {
namespace {

// The first mission; the overlay is made by Start, once the saved step is in place.
class Tutorial : public testing::OverlayRun {
 protected:
  void Start(std::optional<int> savedStep = std::nullopt, std::vector<std::string> items = {}) {
    if (savedStep) Tools::SetPrefInt(HELP_CIRCLE, *savedStep);
    MakeOverlay(items);
    ASSERT_NE(hud, nullptr);
    mask = hud->Mask();
    ASSERT_NE(mask, nullptr);
  }
  engine::Vec2 Hole() const { return mask->screen->WorldPosition(); }
  engine::Vec2 Slot(std::string_view item) { return hud->SlotVector(item); }
  // Opens the briefcase as its icon would, and lets the panel and the hole arrive.
  void OpenBriefcase() {
    hud->ShowInventory();
    Run(0.8f);
  }

  CircleMask* mask = nullptr;
};

void ExpectNear(engine::Vec2 actual, engine::Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 0.5f);
  EXPECT_NEAR(actual.y, expected.y, 0.5f);
}

TEST_F(Tutorial, ResumesAtTheSavedStep) {
  struct Case {
    std::optional<int> saved;
    bool showing;
    engine::Vec2 hole;  // where the round hole stands, when it shows
    bool briefcaseOpen;
    int stepAfter;
  };
  const Case cases[] = {
      {std::nullopt, true, {-280, -80}, false, 1},
      {3, true, {-730, -60}, false, 3},
      {5, true, {-580, 250}, true, 5},
      {7, false, {}, false, 7},
      {11, false, {}, false, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved ? "saved step " + std::to_string(*c.saved) : "new mission");
    Tools::DeleteAllPrefs("Construction");
    HUD::DestroyIfExists();
    Frame();
    Start(c.saved, {"Keys"});
    EXPECT_EQ(mask->IsShowing(), c.showing);
    EXPECT_EQ(hud->showingInventory, c.briefcaseOpen);
    EXPECT_EQ(hud->currentCircle, c.stepAfter);
    if (c.saved == 11) {
      EXPECT_EQ(Tools::GetPrefInt(HELP_CIRCLE), 12);
    }
    if (!c.showing) continue;
    // Placed at once on re-entry, not moved there.
    ExpectNear(Hole(), c.hole);
    const engine::DrawList drawn = world.BuildDrawList();
    const auto dark =
        std::ranges::find_if(drawn.items, [](const auto& i) { return std::holds_alternative<engine::MaskDraw>(i); });
    ASSERT_NE(dark, drawn.items.end());
    const auto& hole = std::get<engine::MaskDraw>(*dark);
    EXPECT_TRUE(hole.round);
    EXPECT_FLOAT_EQ(hole.color.a, 0.7f);
    ExpectNear(hole.hole.Centre(), Hole());
    EXPECT_GE(hole.hole.Width(), 2 * CircleMask::RADIUS);  // it pulses up from the radius
  }
}

TEST_F(Tutorial, MovesOnOnlyWhileTheMaskShowsAndStoresOnlyStepsOfTheTable) {
  Start(1);
  hud->MoveToNextCircle();  // the keys are taken
  EXPECT_EQ(hud->currentCircle, 2);
  EXPECT_EQ(Tools::GetPrefInt(HELP_CIRCLE), 2);
  Run(0.1f);
  EXPECT_GT(Hole().x, -340);  // still travelling from the keys to the body
  Run(0.4f);
  ExpectNear(Hole(), {-340, -80});

  hud->currentCircle = 6;
  hud->MoveToNextCircle();  // step 7 has no hole of its own: nothing is stored, the hole stays
  EXPECT_EQ(hud->currentCircle, 7);
  EXPECT_EQ(Tools::GetPrefInt(HELP_CIRCLE), 2);
  ExpectNear(Hole(), {-340, -80});

  // The toolbox lesson is over: later pick-ups of the body must not count up to the briefcase lesson of step 10,
  // whose briefcase would then refuse to close.
  hud->EndCircle();
  for (int i = 0; i < 3; ++i) hud->MoveToNextCircle();
  EXPECT_EQ(hud->currentCircle, 7);
  OpenBriefcase();
  EXPECT_EQ(hud->currentCircle, 7);
  hud->HideInventory();
  Run(0.5f);
  EXPECT_FALSE(hud->showingInventory);
}

TEST_F(Tutorial, OnlyAMissionWhoseRecordTeachesShowsTheMask) {
  for (const auto& [mission, teaches] : {std::pair{"Lab", false}, std::pair{"School", true}}) {
    SCOPED_TRACE(mission);
    HUD::DestroyIfExists();
    Frame();
    Tools::SetPrefGlobalString(PREFS_CURRENT_MISSION, mission);
    Start();
    EXPECT_EQ(mask->IsShowing(), teaches);
    mask->Briefcase();
    hud->MoveToNextCircle();
    EXPECT_EQ(hud->currentCircle, teaches ? 2 : 1);
  }
}

TEST_F(Tutorial, TheBriefcaseLessonLeadsFromTheIconToTheKeysAndOn) {
  Start(4, {"Keys", "DeadBody", "Pallet"});
  // Step 4: the hole has the briefcase's shape and lets nothing else through.
  EXPECT_FALSE(mask->RoundHole());
  const engine::Vec2 icon = hud->briefcase->WorldPosition();
  EXPECT_TRUE(mask->InsideHole(icon));
  Tap(icon);
  Run(0.8f);
  EXPECT_TRUE(hud->showingInventory);
  EXPECT_EQ(hud->currentCircle, 5);
  EXPECT_EQ(Tools::GetPrefInt(HELP_CIRCLE), 5);
  EXPECT_TRUE(mask->RoundHole());
  ExpectNear(Hole(), {-580, 250});
  ExpectNear(Slot("Keys"), {-580, 250});

  // Choosing the keys in the first slot closes the briefcase and points at the toolbox.
  Tap(Slot("Keys"));
  EXPECT_EQ(hud->currentCircle, 6);
  Run(0.5f);
  ExpectNear(Hole(), {-615, -180});
  EXPECT_EQ(hud->GetObject().GetInChildren<GridManager>()->selectedItem->itemName, "Keys");
}

TEST_F(Tutorial, TheHolePassesATapOnlyToTheStepsTarget) {
  struct Case {
    int step;
    const char* item;
  };
  for (const Case c : {Case{5, "Keys"}, Case{12, "BucketWater"}, Case{25, "Pallet"}}) {
    SCOPED_TRACE(c.item);
    HUD::DestroyIfExists();
    Frame();
    Tools::DeleteAllPrefs("Construction");
    Start(5, {"Keys", "Bucket", "BucketWater", "Pallet"});
    hud->currentCircle = c.step;
    mask->MoveSpecificItem(Slot(c.item));
    Run(0.5f);
    ASSERT_TRUE(hud->showingInventory);
    // Inside the hole but beside the slot lies the briefcase's backdrop, which would close it.
    const engine::Vec2 beside = Slot(c.item) + engine::Vec2{86, 0};
    ASSERT_TRUE(mask->InsideHole(beside));
    Tap(beside);
    Run(0.5f);
    EXPECT_TRUE(hud->showingInventory);
    EXPECT_EQ(hud->currentCircle, c.step);
    EXPECT_FALSE(hud->GetObject().GetInChildren<GridManager>()->selectedItem);
    // Outside the hole nothing behind the dark is reached either.
    Tap({0, -400});
    Run(0.5f);
    EXPECT_TRUE(hud->showingInventory);
  }
}

TEST_F(Tutorial, TheViewLessonEndsOnTheFilledBucket) {
  Start(10, {"Keys", "Bucket", "BucketWater"});
  EXPECT_FALSE(mask->IsShowing());  // the room shows it when the bucket is filled
  hud->BriefcaseCircle();
  OpenBriefcase();
  EXPECT_EQ(hud->currentCircle, 11);
  ExpectNear(Hole(), {-446, 483});
  hud->HideInventory();  // refused until the bucket is viewed
  Run(0.5f);
  EXPECT_TRUE(hud->showingInventory);

  Tap({-446, 483});  // VIEW
  EXPECT_EQ(hud->selectedAction, HUD::Action::VIEW);
  EXPECT_EQ(hud->currentCircle, 12);
  EXPECT_EQ(Tools::GetPrefInt(HELP_CIRCLE), 12);
  Run(0.5f);
  ExpectNear(Hole(), Slot("BucketWater"));
  // C under the mask: the next click would choose the bucket and close the briefcase, so the lesson goes back to
  // the VIEW button, and V takes it again.
  hud->UseItem(true);  // as the C key does
  Frame();
  EXPECT_EQ(hud->selectedAction, HUD::Action::USE);
  EXPECT_EQ(hud->currentCircle, 11);
  Run(1.3f);
  ExpectNear(Hole(), {-446, 483});
  hud->ViewItem();  // as the V key does
  Frame();
  EXPECT_EQ(hud->currentCircle, 12);
  Run(1.3f);
  Tap(Slot("BucketWater"));
  EXPECT_FALSE(mask->IsShowing());
}

TEST_F(Tutorial, TheCombinationLessonPlaysBetweenTheSlotsAndTheDarkEndsIt) {
  Start(20, {"Keys", "Pallet", "CementWet"});
  hud->BriefcaseCircle();
  OpenBriefcase();
  EXPECT_EQ(hud->currentCircle, 21);
  ExpectNear(Hole(), Slot("Pallet"));
  Run(1.3f);  // half a second's wait, a second's travel
  ExpectNear(Hole(), Slot("CementWet"));
  Tap({0, -450});  // the dark layer, away from the hole
  EXPECT_FALSE(mask->IsShowing());
}

TEST_F(Tutorial, TheDarkLayerEndsTheMaskOnlyAtTheCombinationStep) {
  Start(3);
  Tap({600, 300});
  EXPECT_TRUE(mask->IsShowing());
  EXPECT_FALSE(hud->showingInventory);
}

TEST_F(Tutorial, AtTheToolboxAndAtTheBoardsPlaceTheHolePassesOnlyHotspots) {
  Start(6, {"Keys"});
  mask->Briefcase();
  hud->SetupCircle(true);
  Frame();
  // A room's things in world space, all inside the hole at the toolbox.
  const auto thing = [&](const char* name, engine::Vec2 at, bool hotspot) -> engine::Object& {
    engine::Object& o = world.SceneRoot().AddChild(name);
    o.position = at;
    o.hit = engine::Box{-30, -30, 30, 30};
    if (hotspot) o.Add<Interactable>();
    return o;
  };
  engine::Object& toolbox = thing("Toolbox", {-615, -180}, true);
  engine::Object& barrow = thing("WheelBarrowSand", {-615, -120}, true);
  thing("Plank", {-670, -180}, false);
  Frame();
  EXPECT_EQ(world.Pointer().HitTest({-615, -180}), &toolbox);
  EXPECT_EQ(world.Pointer().HitTest({-615, -120}), nullptr);
  EXPECT_EQ(world.Pointer().HitTest({-670, -180}), nullptr);

  hud->currentCircle = 26;
  EXPECT_EQ(world.Pointer().HitTest({-615, -120}), &barrow);
  EXPECT_EQ(world.Pointer().HitTest({-670, -180}), nullptr);
}

TEST_F(Tutorial, TheItemViewerLiesAboveTheMaskAndTakesTaps) {
  Start(3);
  engine::Handle<engine::Object> viewer = world.Instantiate("Prefabs/Common/ItemModal");
  ASSERT_TRUE(viewer);
  Frame();
  const engine::Vec2 close = viewer->FindDeep("CloseButton")->WorldPosition();
  ASSERT_FALSE(mask->InsideHole(close));
  Tap(close);
  // The viewer closes: it is on its way out, or already gone.
  EXPECT_TRUE(!viewer || viewer->Destroying());
  EXPECT_TRUE(mask->IsShowing());
}

TEST_F(Tutorial, TheReturnLessonGoesFromTheBoardToItsPlace) {
  Start(25, {"Keys", "Pallet"});
  Tools::SetPrefBool(PREFS_SUCCESS, true);
  hud->BriefcaseCircle();
  OpenBriefcase();
  EXPECT_EQ(hud->currentCircle, 25);
  ExpectNear(Hole(), Slot("Pallet"));
  Tap(Slot("Pallet"));
  EXPECT_EQ(hud->currentCircle, 26);
  Run(0.5f);
  ExpectNear(Hole(), {-730, -60});
}

TEST_F(Tutorial, TheBriefcaseLessonWithoutTheBoardKeepsTheHoleOnTheIcon) {
  Start(25, {"Keys"});
  hud->BriefcaseCircle();
  OpenBriefcase();
  EXPECT_FALSE(mask->RoundHole());
  EXPECT_TRUE(mask->IsShowing());
}

}  // namespace
}  // namespace game
