/*
 * Loads the baked scenes with their real components and checks what the player would see in them.
 * Each test first writes the preferences or mission state that a screen is to show, then loads the
 * scene and looks up objects by name. A renamed object in a scene therefore fails here even if the
 * code is unchanged. Input goes through the world's frames, as pointer moves or key presses, so
 * hit testing and routing are covered too.
 */
#include <gtest/gtest.h>

#include "FrontendFixture.h"
#include "engine/Label.h"
#include "engine/PointerRouter.h"
#include "frontend/MissionDetailSceneNew.h"
#include "frontend/ModalFax.h"
#include "frontend/RegisterScreens.h"

namespace frontend {
namespace {

namespace Tools = game::Tools;

// The baked screens with their own components: what the code looks for is in the pictures.
struct ScreensTest : testing::FrontendFixture {
  void SetUp() override {
    FrontendFixture::SetUp();
    RegisterScreens(world);
  }
  void Load(const std::string& scene) {
    world.LoadScene(scene);
    Step();
    Step();
    ASSERT_EQ(world.SceneName(), scene);
  }
  std::string TextOf(const std::string& path) {
    engine::Object* o = world.SceneRoot().Find(path);
    if (!o) o = world.SceneRoot().FindDeep(path);
    auto* label = o ? o->GetInChildren<engine::Label>() : nullptr;
    return label ? label->Text() : "<none>";
  }
  // Moves the pointer onto the middle of the object, which must be the topmost thing there.
  void PointAt(const engine::Object& target) {
    // Hit testing works in the scene's own units but a pointer event carries pixels, so the same
    // point is used as it is for HitTest and converted for the move. A hit on a descendant counts,
    // because a button's caption or card may lie on top of it.
    const engine::Vec2 middle = target.WorldPosition();
    engine::Object* hit = world.Pointer().HitTest(middle);
    EXPECT_TRUE(hit && (hit == &target || target.IsAncestorOf(*hit))) << target.Name() << " is covered";
    const engine::Vec2 p = world.GetViewport().ToPixels(middle);
    Step({engine::PointerMove{p.x, p.y}});
  }
  // The point must lie clear of the buttons that the tests hover, or their cards would stay up.
  void PointAway() {
    const engine::Vec2 p = world.GetViewport().ToPixels({0, 598});
    Step({engine::PointerMove{p.x, p.y}});
  }
};

TEST_F(ScreensTest, TheMapShowsOpenPinsAndHidesLockedOnes) {
  Tools::SetPrefGlobalBool("Construction_unlocked", true);
  store->Set("Construction", {{"Progress", {{"a", 10}}}});
  Load("Map");
  EXPECT_EQ(TextOf("Pins/ConstructionMission/Percentage"), "52%");
  engine::Object* lab = world.SceneRoot().FindDeep("LabMission");
  ASSERT_TRUE(lab);
  // Lab was never unlocked in this store. Its pin object still exists, and only the parts on it
  // are switched off.
  EXPECT_FALSE(lab->Find("Title")->ActiveSelf());
  EXPECT_FALSE(lab->Find("PostIt")->ActiveSelf());
}

TEST_F(ScreensTest, TheBriefingReportsLooseEndsAndPrintsThemOnTheFax) {
  // The held Tube is the loose end here. The labels show the line's key itself, so the checks look
  // for "balance_lab_tube" and not for an English sentence.
  store->Set("Lab", {{"SucccessProcessed", true}, {"items", {"Tube"}}, {"ProgressExtra", {{"a", 0.5}}}});
  Parameters::SELECTED_MISSION = "Lab";
  Load("MissionDetailNew");
  EXPECT_NE(TextOf("MissionContent").find("1- balance_lab_tube"), std::string::npos) << TextOf("MissionContent");
  EXPECT_TRUE(world.SceneRoot().FindDeep("FaxButton")->ActiveSelf());
  EXPECT_TRUE(world.SceneRoot().FindDeep("StampAnimated")->ActiveSelf());
  world.Dispatch({"ViewReport", {}});
  Step();
  ModalFax* fax = world.FindComponent<ModalFax>();
  ASSERT_TRUE(fax);
  EXPECT_EQ(TextOf("ModalFax/Sheet/Body"), "1- balance_lab_tube\n");
  EXPECT_EQ(TextOf("ModalFax/Sheet/Number").size(), 33u);
  EXPECT_TRUE(Called("sound faxPrint"));
}

TEST_F(ScreensTest, CreditsRollUpAndReturnToTheOptions) {
  Load("Credits");
  engine::Object* content = world.SceneRoot().FindDeep("Content");
  ASSERT_TRUE(content);
  const float start = content->position.y;
  // Thirty frames of 1/30 s make one second, so the credits should climb about 60 units, or 2 a
  // frame. The tolerance of 3 allows for a frame and a half.
  for (int i = 0; i < 30; ++i) Step();
  EXPECT_NEAR(content->position.y - start, 60, 3);
  PressEscape();
  EXPECT_EQ(world.SceneName(), "Options");
}

TEST_F(ScreensTest, TheAchievementsBoardTurnsEarnedCardsFaceUp) {
  // Only COFFEE is stored as earned, so the master card serves as the counter-example.
  Tools::SetPrefGlobalBool("COFFEE", true);
  Load("Achievements");
  engine::Object* coffee = world.SceneRoot().FindDeep("Achiev_coffee");
  engine::Object* master = world.SceneRoot().FindDeep("Achiev_master");
  ASSERT_TRUE(coffee && master);
  EXPECT_TRUE(coffee->Find("On")->ActiveSelf());
  EXPECT_FALSE(coffee->Find("Off")->ActiveSelf());
  EXPECT_FALSE(master->Find("On")->ActiveSelf());
}

// Under the pointer a button's card takes the screen's hover colour (drawn in its "Highlight") with a black caption;
// leaving puts the card away and the caption back in its own colour.
TEST_F(ScreensTest, HoveredMenuAndBriefingButtonsShowTheirCardWithABlackCaption) {
  // The briefing shows the selected mission, and the fixture's SetUp has cleared that choice.
  Parameters::SELECTED_MISSION = "Construction";
  const struct {
    const char* scene;
    const char* button;
  } buttons[] = {{"Menu", "NewGameButton"}, {"MissionDetailNew", "PlayButton"}};
  for (const auto& b : buttons) {
    Load(b.scene);
    engine::Object* button = world.SceneRoot().FindDeep(b.button);
    ASSERT_TRUE(button) << b.button;
    engine::Object& card = *button->Find("Highlight");
    engine::Label& caption = *button->GetInChildren<engine::Label>();
    // Must be read before the pointer arrives, or it would hold the hover's black. Taking it from
    // the scene leaves the designer free to change the colour.
    const engine::Color rest = caption.style.color;
    PointAt(*button);
    EXPECT_TRUE(card.ActiveSelf()) << b.button;
    EXPECT_EQ(caption.style.color, (engine::Color{0, 0, 0, 1})) << b.button;
    PointAway();
    EXPECT_FALSE(card.ActiveSelf()) << b.button;
    EXPECT_EQ(caption.style.color, rest) << b.button;
  }
}

}  // namespace
}  // namespace frontend
