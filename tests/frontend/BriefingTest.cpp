/*
 * Checks the mission briefing screen: when Play, Next, Restart and Back may act, and what each
 * leaves in the saved preferences. Tests write a mission's saved state first, then open the screen
 * through Briefing, then call its click methods directly. What the screen causes is read from the
 * fixture's recorded calls and questions, from the preferences and from
 * Parameters::SELECTED_MISSION. The saved state has to be in place before the screen opens,
 * because the buttons and the closing tape depend on it.
 */
#include <gtest/gtest.h>

#include "FrontendFixture.h"
#include "frontend/MapScene.h"
#include "frontend/MissionDetailSceneNew.h"

namespace frontend {
namespace {

namespace Tools = game::Tools;
using testing::FrontendFixture;

struct BriefingTest : FrontendFixture {
  // The mission must be selected before the screen is built, since the screen takes it from
  // Parameters. The names are the objects the screen is given to work with.
  MissionDetailSceneNew& Briefing(const char* mission) {
    Parameters::SELECTED_MISSION = mission;
    return Screen<MissionDetailSceneNew>({"PlayButton", "PlayButtonGray", "RestartButton", "NextMissionButton",
                                          "NextMissionButtonGreen", "Light1", "Light2", "Light3", "Light4", "Light5"});
  }
};

TEST_F(BriefingTest, PlayOnAMissionWithoutItsRoomsSaysSoAndChangesNothing) {
  Tools::SetPrefGlobalString("currentMission", "Construction");
  // Unlocked on purpose, so the lock cannot be the reason why Play is refused.
  Tools::SetPrefGlobalBool("Hangar_unlocked", true);
  MissionDetailSceneNew& briefing = Briefing("Hangar");
  briefing.ClickPlay();
  EXPECT_EQ(AskedCount("generic_error"), 1);
  EXPECT_EQ(Tools::GetCurrentMission(), "Construction");
  // Starting a mission can also prepare its data; a refused start must not leave a padlock
  // combination behind.
  EXPECT_TRUE(Tools::GetPrefString("Hangar", "hangarPadlockCombination", "").empty());
  EXPECT_TRUE(std::ranges::none_of(calls, [](const std::string& c) { return c.starts_with("load "); }));
}

TEST_F(BriefingTest, PlayStartsTheTutorialRoomOnce) {
  MissionDetailSceneNew& briefing = Briefing("Construction");
  briefing.ClickPlay();
  PressEscape();  // neither leaves for the map nor loads twice
  briefing.ClickPlay();
  // Exactly one load is recorded after two clicks and an Escape: once Play has started, the screen
  // takes no further action.
  EXPECT_EQ(std::ranges::count(calls, std::string("load ConstructionSite")), 1);
  EXPECT_EQ(Tools::GetCurrentMission(), "Construction");
  EXPECT_EQ(Parameters::SELECTED_MISSION, "Construction");
}

TEST_F(BriefingTest, NextDuringTheTapeGivesTheMusicBack) {
  // A processed success makes the briefing play its closing tape, with the music turned down to
  // 0.2 meanwhile.
  store->Set("Construction", {{"SucccessProcessed", true}});
  MissionDetailSceneNew& briefing = Briefing("Construction");
  EXPECT_TRUE(Called("voice constructionMissionSuccess"));
  EXPECT_TRUE(Called("volume mainMenu 0.2"));
  // Leaving cuts the tape short, so the volume has to be restored here and not at the tape's end.
  briefing.ClickNextMission();
  EXPECT_TRUE(Called("volume mainMenu 1.0"));
  EXPECT_EQ(Parameters::SELECTED_MISSION, "Lab");
}

TEST_F(BriefingTest, RestartForgetsTheLastRoomOfItsMissionEvenOutsideTheResumeList) {
  store->Set("Train", {{"lastScenePlayed", "CabinBathroom"}, {"SucccessProcessed", true}});
  // The global keys name the room to continue in and its mission. Here that mission is the one
  // being restarted, so the room must be forgotten.
  Tools::SetPrefGlobalString("lastScenePlayedGlobal", "CabinBathroom");
  Tools::SetPrefGlobalString("lastMissionPlayedGlobal", "Train");
  Briefing("Train").DoRestart();
  EXPECT_FALSE(Tools::ExistsPrefKey("lastScenePlayedGlobal"));
  EXPECT_FALSE(Tools::GetPrefBool("Train", "SucccessProcessed", false));
}

TEST_F(BriefingTest, RestartLeavesAnotherMissionsRoomToContinue) {
  store->Set("Lab", {{"lastScenePlayed", "WorkRoom"}});
  // Here the room to continue in belongs to Construction, so restarting Lab must leave it alone.
  Tools::SetPrefGlobalString("lastScenePlayedGlobal", "ConstructionSite");
  Tools::SetPrefGlobalString("lastMissionPlayedGlobal", "Construction");
  Briefing("Lab").DoRestart();
  EXPECT_EQ(Tools::GetPrefGlobalString("lastScenePlayedGlobal", ""), "ConstructionSite");
}

TEST_F(BriefingTest, AnUnplayedMissionCannotBeRestartedAndEscapeClosesOnlyTheQuestion) {
  MissionDetailSceneNew& fresh = Briefing("Lab");
  EXPECT_FALSE(fresh.Interactable("RestartButton"));
  // Calls the method although the button is disabled: the method has to refuse by itself.
  fresh.ClickReset();
  EXPECT_EQ(AskedCount("RestartMission"), 0);

  store->Set("Construction", {{"lastScenePlayed", "ConstructionSite"}});
  MissionDetailSceneNew& played = Briefing("Construction");
  played.ClickReset();
  ASSERT_EQ(AskedCount("RestartMission"), 1);
  // With a question open, Back closes the question and stays on the briefing.
  played.ClickBack();
  EXPECT_FALSE(questionShowing);
  EXPECT_EQ(Parameters::SELECTED_MISSION, "Construction");
}

TEST_F(BriefingTest, LampsFollowProgress) {
  // Pairs of percentage and lit lamps, taken on both sides of the steps. A lamp is added at 21,
  // 41, 61 and 81, but the fifth only at 100: 99 still gives four, and 130 gives no more than
  // five.
  const std::pair<int, int> table[] = {{0, 0},  {20, 0}, {21, 1}, {40, 1},  {41, 2},
                                       {61, 3}, {81, 4}, {99, 4}, {100, 5}, {130, 5}};
  for (const auto& [percentage, lamps] : table)
    EXPECT_EQ(MissionDetailSceneNew::LightsFor(false, percentage), lamps) << percentage;
  // A solved mission lights all five whatever its percentage.
  EXPECT_EQ(MissionDetailSceneNew::LightsFor(true, 0), 5);
}

TEST_F(BriefingTest, APinShowsOneHundredOnlyOnceTheSuccessIsProcessed) {
  // The flag decides, not the amount: progress of 19 without it shows 99%, while progress of 3
  // with it shows 100%.
  store->Set("Construction", {{"Progress", {{"a", 19}}}});
  EXPECT_EQ(MapScene::PercentageText("Construction"), "99%");
  store->Set("Construction", {{"Progress", {{"a", 3}}}, {"SucccessProcessed", true}});
  EXPECT_EQ(MapScene::PercentageText("Construction"), "100%");
}

// Next is pressable only on a solved mission; it may show a locked mission's briefing, whose Play starts nothing.
TEST_F(BriefingTest, NextNeedsASolvedMissionAndALockedMissionCannotBePlayed) {
  Tools::SetPrefGlobalBool("Construction_unlocked", true);
  MissionDetailSceneNew& unsolved = Briefing("Construction");
  EXPECT_FALSE(unsolved.Interactable("NextMissionButton"));
  // The button is disabled, and calling its method directly must not move the selection either.
  unsolved.ClickNextMission();
  EXPECT_EQ(Parameters::SELECTED_MISSION, "Construction");

  store->Set("Construction", {{"SucccessProcessed", true}});
  Briefing("Construction").ClickNextMission();
  EXPECT_EQ(Parameters::SELECTED_MISSION, "Lab");
  Step();  // the briefing loads itself again

  MissionDetailSceneNew& locked = Briefing("Lab");
  EXPECT_FALSE(locked.Interactable("PlayButton"));
  locked.ClickPlay();
  // DoClickPlay is also called on its own, so the lock has to hold there too and not only in
  // ClickPlay.
  locked.DoClickPlay();
  EXPECT_TRUE(std::ranges::none_of(calls, [](const std::string& c) { return c.starts_with("load WorkRoom"); }));
  EXPECT_EQ(Tools::GetCurrentMission(), "Construction");

  // The same click now loads the room, which shows that the lock alone was stopping it.
  Tools::SetPrefGlobalBool("Lab_unlocked", true);
  Briefing("Lab").ClickPlay();
  EXPECT_TRUE(Called("load WorkRoom"));
}

// The briefing opens with no modal counted as showing, whatever the scene before it left behind.
TEST_F(BriefingTest, OpeningLowersTheModalFlag) {
  // The flag is static and survives a change of scene, so one left raised would carry over into
  // the briefing.
  game::Parameters::SHOWING_MODAL = true;
  Briefing("Construction");
  EXPECT_FALSE(game::Parameters::SHOWING_MODAL);
}

}  // namespace
}  // namespace frontend
