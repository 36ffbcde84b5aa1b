/*
 * Taps through the briefcase overlay by touch: the file in the lid opens the mission briefing
 * above the open case, the briefing's close button leaves the case open, and a tap beside the case
 * closes it. The order counts, as each step starts from what the one before left on screen.
 */
#include <gtest/gtest.h>

#include "../controller/ControllerFixture.h"
#include "engine/Label.h"
#include "engine/PointerRouter.h"
#include "game/inventory/ItemsModal.h"
#include "game/menu/MenuController.h"

namespace game {
namespace {

struct CaseDossierTest : testing::ControllerFixture {
  // A tap of the finger at that point of the overlay.
  void Tap(engine::Vec2 point) {
    const engine::Vec2 at = world.GetViewport().ToPixels(point);
    Touch(true, at.x, at.y);
    Touch(false, at.x, at.y);
    Run(0.5);
  }
  void Tap(const engine::Object& object) { Tap(object.WorldPosition()); }
  // Gives an empty string when the object or its label is missing, so a comparison fails instead
  // of crashing.
  std::string TextOf(engine::Object& root, std::string_view name) const {
    engine::Object* holder = root.FindDeep(name);
    engine::Label* label = holder ? holder->GetInChildren<engine::Label>() : nullptr;
    return label ? label->Text() : "";
  }
  engine::Object& Dossier() const { return *hud->GetInventory()->FindDeep("Dossier"); }
};

TEST_F(CaseDossierTest, TheFileInTheLidReadsTheBriefingOverTheOpenCaseAndTheLeatherStillClosesIt) {
  hud->ShowInventory();
  Run(1);
  ASSERT_TRUE(hud->showingInventory);
  // Checked before the tap, which goes to whatever lies on top at that point.
  ASSERT_EQ(world.Pointer().HitTest(Dossier().WorldPosition()), &Dossier()) << "nothing lies over the file";

  Tap(Dossier());
  ASSERT_TRUE(ItemsModal::Showing());
  EXPECT_TRUE(hud->showingInventory) << "the case stays open under the file";
  engine::Object& modal = *world.Find("ItemsModal");
  EXPECT_EQ(TextOf(modal, "Title"), LookUpText("HotelMissionTitle"));
  EXPECT_EQ(TextOf(modal, "Body"), LookUpText("HotelMissionContent"));
  EXPECT_FALSE(modal.FindDeep("HintButton")->Active()) << "the file has no hint to offer";
  EXPECT_FALSE(modal.FindDeep("Item")->pictures.empty()) << "the dead man's picture is pinned to it";

  const MenuController& menu = MenuController::Ensure(world);
  // The touch is written out here because Tap runs half a second on, and the click sound has to be
  // checked straight after the release.
  const engine::Vec2 close = world.GetViewport().ToPixels(modal.FindDeep("CloseButton")->WorldPosition());
  Touch(true, close.x, close.y);
  Touch(false, close.x, close.y);
  EXPECT_TRUE(menu.Sounds().IsPlaying(MenuSound::buttonSwitch2)) << "the close button clicks";
  Run(0.5);
  EXPECT_FALSE(ItemsModal::Showing());
  EXPECT_TRUE(hud->showingInventory);

  const engine::Vec2 beside{-1000, 0};  // left of the case, on the dimmed room
  // Makes sure that the point hits the blur behind the case, so the tap below really lands outside
  // it.
  ASSERT_EQ(world.Pointer().HitTest(beside), hud->blur.Get());
  Tap(beside);
  EXPECT_FALSE(hud->showingInventory) << "a tap beside the case closes it as before";
}

}  // namespace
}  // namespace game
