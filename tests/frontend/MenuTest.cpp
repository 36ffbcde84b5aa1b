#include <gtest/gtest.h>

#include "FrontendFixture.h"
#include "frontend/MenuScene.h"
#include "frontend/SplashScene.h"

namespace frontend {
namespace {

namespace Tools = game::Tools;
using testing::FrontendFixture;

struct MenuTest : FrontendFixture {
  MenuScene& Menu() { return Screen<MenuScene>({"ContinueButton", "NewGameButton", "BtnGPlay", "BtnAchievements"}); }
};

TEST_F(MenuTest, ContinueResumesTheRoomInItsOwnMission) {
  // Play on Lab stored "currentMission" and the player quit before Lab's room loaded.
  Tools::SetPrefGlobalBool("openGameFirstTime", false);
  Tools::SetPrefGlobalString("lastMissionPlayedGlobal", "Construction");
  Tools::SetPrefGlobalString("lastScenePlayedGlobal", "ConstructionSite");
  Tools::SetPrefGlobalString("currentMission", "Lab");
  Parameters::SELECTED_MISSION = "Train";
  Menu().OnClickContinue();
  EXPECT_TRUE(Called("load ConstructionSite"));
  EXPECT_EQ(Tools::GetCurrentMission(), "Construction");
  EXPECT_EQ(Parameters::SELECTED_MISSION, "Construction");
}

TEST_F(MenuTest, ContinueWithAnUnknownStoredRoomOpensTheBriefing) {
  Tools::SetPrefGlobalString("lastMissionPlayedGlobal", "Construction");
  Tools::SetPrefGlobalString("lastScenePlayedGlobal", "NoSuchRoom");
  Menu().OnClickContinue();
  EXPECT_FALSE(Called("load NoSuchRoom"));
  EXPECT_EQ(Parameters::SELECTED_MISSION, "Construction");  // Lab is locked
}

TEST_F(MenuTest, EveryLoadOpensTheTutorialWhateverTheStartScene) {
  Tools::SetPrefGlobalBool("openGameFirstTime", false);  // the splash went straight to a room
  Menu();
  EXPECT_TRUE(Tools::GetPrefGlobalBool("Construction_unlocked", false));
}

TEST_F(MenuTest, LoadMendsUnlocksAndLowersAQuestionThatDiedWithItsScene) {
  store->Set("House", {{"SucccessProcessed", true}});
  questionShowing = true;  // a hint offer destroyed by a room change
  MenuScene& menu = Menu();
  EXPECT_TRUE(Tools::GetPrefGlobalBool("Church_unlocked", false));
  EXPECT_TRUE(Tools::GetPrefGlobalBool("Disassembly_unlocked", false));
  EXPECT_FALSE(Tools::GetPrefGlobalBool("War_unlocked", false));
  menu.OnClickExit();
  EXPECT_EQ(AskedCount("Quit"), 1);
}

TEST_F(MenuTest, AnEscapeThatClosedAQuestionIsNotTheMenus) {
  MenuScene& menu = Menu();
  menu.OnClickExit();
  ASSERT_EQ(AskedCount("Quit"), 1);
  Step();
  // The question answers the press first and closes itself.
  questionShowing = false;
  PressEscape();
  EXPECT_EQ(AskedCount("Quit"), 1);
  PressEscape();
  EXPECT_EQ(AskedCount("Quit"), 2);
}

TEST_F(MenuTest, OnceARoomLoadsEscapeAndExitDoNothing) {
  Tools::SetPrefGlobalString("lastScenePlayedGlobal", "ConstructionSite");
  MenuScene& menu = Menu();
  menu.OnClickContinue();
  PressEscape();
  menu.OnClickExit();
  EXPECT_EQ(AskedCount("Quit"), 0);
}

TEST_F(MenuTest, NewGameWipesProgressButKeepsAchievements) {
  Tools::SetPrefGlobalBool("newGame", false);
  Tools::SetPrefGlobalBool("Lab_unlocked", true);
  Tools::SetPrefGlobalBool("MissionFinishedLab", true);
  Tools::SetPrefGlobalBool("COFFEE", true);
  store->Set("Lab", {{"SucccessProcessed", true}});
  MenuScene& menu = Menu();
  menu.OnClickNewGame();
  ASSERT_EQ(AskedCount("ResetGame"), 1);
  menu.OnClickNewGame();  // a second press closes the question
  EXPECT_FALSE(questionShowing);
  menu.OnClickNewGame();
  asked.back().onPositive();
  EXPECT_FALSE(store->Get("Lab"));
  EXPECT_FALSE(Tools::GetPrefGlobalBool("Lab_unlocked", false));
  EXPECT_FALSE(Tools::GetPrefGlobalBool("MissionFinishedLab", false));
  EXPECT_TRUE(Tools::GetPrefGlobalBool("Construction_unlocked", false));
  EXPECT_TRUE(Tools::GetPrefGlobalBool("COFFEE", false));
}

TEST_F(MenuTest, TheRatePromptComesEveryThirdLaunchUntilDeclinedFiveTimes) {
  int prompts = 0;
  for (int launch = 1; launch <= 21; ++launch) {
    Parameters::ShownRateModalInSession = false;
    asked.clear();
    Menu().CheckForRate();  // a second check in one run asks nothing
    if (AskedCount("RateTitle") == 1) {
      ++prompts;
      EXPECT_EQ(launch % 3, 0) << launch;
      asked.back().onNegative();
    }
  }
  EXPECT_EQ(prompts, 5);
  EXPECT_TRUE(Tools::GetPrefGlobalBool("rateMessageDone", false));
}

TEST_F(MenuTest, ButtonWidthsFollowTheLanguageInAnyCase) {
  EXPECT_EQ(MenuScene::ButtonWidth("DE"), 520);
  EXPECT_EQ(MenuScene::ButtonWidth("ru"), 620);
  EXPECT_EQ(MenuScene::ButtonWidth("en"), 430);
}

// The splash in a world without scenes, so that its choice is seen without the menu loading behind it.
TEST(SplashTest, ChoosesOnceAndThenPassesStraightThrough) {
  engine::World world{engine::WorldSetup{}};
  game::Game game{{world, std::make_shared<game::MemoryStore>(), app::Missions()}};
  world.SceneRoot().AddChild("Splash").Add<SplashScene>();
  for (int i = 0; i < 40; ++i) world.Frame(1.0 / 30, {});
  EXPECT_FALSE(Tools::GetPrefGlobalBool("openGameFirstTimeSplash", true));
  EXPECT_TRUE(Tools::GetPrefGlobalBool("openGameFirstTime", true));  // the menu still sees a first run
}

}  // namespace
}  // namespace frontend
