#include <gtest/gtest.h>

#include "FrontendFixture.h"
#include "frontend/MenuScene.h"
#include "frontend/SplashScene.h"
#include "game/ads/AdsManager.h"
#include "game/config/RemoteConfigManager.h"
#include "game/config/RemoteConfigParams.h"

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

// The menu is where a run's advert service starts and asks for consent: a consent service that records the
// question and is refused its form, so that no advert is ever loaded.
TEST_F(MenuTest, TheFirstMenuAsksForAdvertConsent) {
  struct Consent final : game::ConsentService {
    int asked = 0;
    void RequestConsentInfoUpdate(Done done) override {
      ++asked;
      done(std::nullopt);
    }
    void LoadAndShowConsentFormIfRequired(Done done) override { done("closed by the player"); }
    bool CanRequestAds() const override { return false; }
  };
  struct NoMediation final : game::MediationService {
    void Start(const game::MediationSettings&, std::function<void()>) override {}
    std::unique_ptr<game::AdHandle> CreateInterstitial(std::string_view, game::AdNotices) override { return {}; }
    std::unique_ptr<game::AdHandle> CreateRewarded(std::string_view, game::AdNotices) override { return {}; }
    std::unique_ptr<game::AdBanner> CreateBanner(std::string_view, int, int) override { return {}; }
  };
  auto consent = std::make_shared<Consent>();
  game::AdsManager::SetPlatform({.consent = consent, .mediation = std::make_shared<NoMediation>()});
  ASSERT_FALSE(game::AdsManager::Existing());
  Menu();
  EXPECT_TRUE(game::AdsManager::Existing());
  EXPECT_EQ(consent->asked, 1);
  Menu();
  EXPECT_EQ(consent->asked, 1) << "asked once a run";
  game::AdsManager::SetPlatform({});
}

// The menu opens with no modal counted as showing, whatever the scene before it left behind.
TEST_F(MenuTest, OpeningLowersTheModalFlag) {
  game::Parameters::SHOWING_MODAL = true;
  Menu();
  EXPECT_FALSE(game::Parameters::SHOWING_MODAL);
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

// The start scene is the configuration's: "StarterScene" 2 opens the tutorial's briefing as an old hand's game.
TEST(SplashTest, TheStartSceneIsTheConfigurations) {
  engine::World world{engine::WorldSetup{}};
  game::Game game{{world, std::make_shared<game::MemoryStore>(), app::Missions()}};
  Parameters::SELECTED_MISSION.clear();
  auto& config = game::RemoteConfigManager::Instance(world);
  for (auto& [name, value] : config.defaults)
    if (name == game::RemoteConfigParams::StarterScene) value = 2;
  world.SceneRoot().AddChild("Splash").Add<SplashScene>();
  for (int i = 0; i < 40; ++i) world.Frame(1.0 / 30, {});
  EXPECT_EQ(Parameters::SELECTED_MISSION, "Construction");
  EXPECT_FALSE(Tools::GetPrefGlobalBool("openGameFirstTime", true));
  Parameters::SELECTED_MISSION.clear();
}

}  // namespace
}  // namespace frontend
