#include <gtest/gtest.h>

#include "FrontendFixture.h"
#include "engine/Label.h"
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
};

TEST_F(ScreensTest, TheMapShowsOpenPinsAndHidesLockedOnes) {
  Tools::SetPrefGlobalBool("Construction_unlocked", true);
  store->Set("Construction", {{"Progress", {{"a", 10}}}});
  Load("Map");
  EXPECT_EQ(TextOf("Pins/ConstructionMission/Percentage"), "52%");
  engine::Object* lab = world.SceneRoot().FindDeep("LabMission");
  ASSERT_TRUE(lab);
  EXPECT_FALSE(lab->Find("Title")->ActiveSelf());
  EXPECT_FALSE(lab->Find("PostIt")->ActiveSelf());
}

TEST_F(ScreensTest, TheBriefingReportsLooseEndsAndPrintsThemOnTheFax) {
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
  for (int i = 0; i < 30; ++i) Step();
  EXPECT_NEAR(content->position.y - start, 60, 3);
  PressEscape();
  EXPECT_EQ(world.SceneName(), "Options");
}

TEST_F(ScreensTest, TheAchievementsBoardTurnsEarnedCardsFaceUp) {
  Tools::SetPrefGlobalBool("COFFEE", true);
  Load("Achievements");
  engine::Object* coffee = world.SceneRoot().FindDeep("Achiev_coffee");
  engine::Object* master = world.SceneRoot().FindDeep("Achiev_master");
  ASSERT_TRUE(coffee && master);
  EXPECT_TRUE(coffee->Find("On")->ActiveSelf());
  EXPECT_FALSE(coffee->Find("Off")->ActiveSelf());
  EXPECT_FALSE(master->Find("On")->ActiveSelf());
}

}  // namespace
}  // namespace frontend
