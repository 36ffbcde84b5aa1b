/*
 * Drives scene changes through Tools::LoadScene and follows their course: the black object
 * darkens, the scene is swapped behind it, then the black clears. Progress is read from the static
 * AutoFade flags, the alpha of the black object and world.SceneName(), which have to agree at each
 * sampled moment. The timers armed on the overlay raise static flags on GameController, and the
 * next change reads these to choose between the plain fade and the longer one with the bar, then
 * takes them down. Run moves time within a fade, while Frames with one-second steps carries the
 * timers over minutes.
 */
#include <gtest/gtest.h>

#include "ControllerFixture.h"
#include "engine/PointerRouter.h"
#include "game/config/RemoteConfigManager.h"
#include "game/room/BaseManager.h"
#include "game/scene/LoadScene.h"

namespace game {
namespace {

constexpr std::string_view ROOM = "ConstructionSite";

struct SceneFadeTest : testing::ControllerFixture {
  SceneFadeTest() {
    // The next room carries a controller of its own, as every room does.
    world.RegisterScene(std::string(ROOM), [](engine::World&, engine::Object& root) {
      root.AddChild("GameController").Add<GameController>();
    });
  }
  engine::Object& Black() const { return *hud->fade; }
  engine::Object& Bar() const { return *hud->fade->Find("Rect"); }
  float FillScale() const { return hud->fade->Find("Rect/Fill")->scale.x; }
  // Overwrites a default that is already listed. A name that matches no entry changes nothing and
  // raises no error, so a misspelt name would leave the test running on the old value.
  void Setting(std::string_view name, int value) {
    for (auto& [key, v] : RemoteConfigManager::Instance(world).defaults)
      if (key == name) v = value;
  }
  bool Changing() const { return AutoFade::FadingOut || AutoFade::FadingIn || AutoFade::Fading(); }
};

TEST_F(SceneFadeTest, TheScreenGoesBlackInTheFadeTimeTheRoomChangesBehindItAndTheScreenClearsAsFast) {
  // Kept to compare after the change: the new room adds a GameController of its own, and the
  // instance must still be this one.
  const GameController* kept = controller;
  Tools::LoadScene(ROOM);
  Tools::LoadScene("Menu");  // refused: the first change wins
  // The fade takes 0.4 s, so 0.2 s is about half dark. The bounds are wide because the exact alpha
  // depends on the frame steps.
  Run(0.2);
  EXPECT_GT(Black().alpha, 0.2f);
  EXPECT_LT(Black().alpha, 0.9f);
  EXPECT_EQ(world.Pointer().HitTest({0, 0}), &Black()) << "taps stay off the old room";
  // 0.36 s in, just short of the 0.4 s at which the scene is swapped.
  Run(0.16);
  EXPECT_NE(world.SceneName(), ROOM);
  EXPECT_TRUE(AutoFade::FadingOut);

  Run(0.1);
  EXPECT_EQ(world.SceneName(), ROOM);
  EXPECT_FALSE(AutoFade::FadingOut);
  EXPECT_TRUE(AutoFade::FadingIn);
  // Taps reach the new room as soon as it is there, while the black is still clearing over it.
  EXPECT_NE(world.Pointer().HitTest({0, 0}), &Black());
  EXPECT_EQ(GameController::instance(), kept) << "the new room's copy gave way";
  EXPECT_EQ(kept->currentMission, "Hotel");

  // 0.76 s after the start the second 0.4 s fade is still running; at 0.86 s it is over.
  Run(0.3);
  EXPECT_TRUE(AutoFade::FadingIn);
  Run(0.1);
  EXPECT_FALSE(Changing());
  EXPECT_FALSE(Black().ActiveSelf());
  EXPECT_EQ(Black().alpha, 0);
}

// A room may leave by way of an advert with a fade of its own length.
TEST_F(SceneFadeTest, ARoomsWayOutByAnAdvertCanFadeAtItsOwnPace) {
  BaseManager& room = world.SceneRoot().AddChild("RoomManager").Add<BaseManager>();
  Frames(1, 0);
  room.ShowInterstitialAndLoadScene(ROOM, 1.0f, 1.0f);
  // 0.6 s is past the usual 0.4 s but short of the 1 s asked for, so the old scene still being
  // there proves that the given length was used.
  Run(0.6);
  EXPECT_NE(world.SceneName(), ROOM) << "still darkening";
  EXPECT_TRUE(AutoFade::FadingOut);
  Run(0.6);
  EXPECT_EQ(world.SceneName(), ROOM);
}

TEST_F(SceneFadeTest, AMinuteAfterTheLastBarTheNextChangeHoldsTheBlackScreenWithTheFillingBar) {
  hud->ArmTimers();
  // 59 s pass without the flag and 61 s with it, which brackets the one-minute trigger.
  Frames(59, 1);
  EXPECT_FALSE(GameController::showDelayedLoaderScenes);
  Frames(2, 1);
  ASSERT_TRUE(GameController::showDelayedLoaderScenes);

  Tools::LoadScene(ROOM);
  // 0.4 s of fade plus 1 s of the 3 s wait: the bar is up and its fill lies strictly between the
  // empty scale of 1 and the full one.
  Run(1.4);
  EXPECT_TRUE(Bar().ActiveSelf());
  EXPECT_GT(FillScale(), 1);
  EXPECT_LT(FillScale(), HUD::LOADER_FILL_SCALE);
  Run(1.9);  // 3.3 s in: 0.4 s of fade and most of the 3 s wait
  EXPECT_NE(world.SceneName(), ROOM);
  // 3.5 s in, past the 3.4 s that fade and wait take together. The bar has to be hidden and its
  // fill back at 1, ready for the next time it is due.
  Run(0.2);
  EXPECT_EQ(world.SceneName(), ROOM);
  EXPECT_FALSE(Bar().ActiveSelf());
  EXPECT_EQ(FillScale(), 1);
  EXPECT_FALSE(GameController::showDelayedLoaderScenes);

  // The loader timer started again with the bar, 3.1 s ago.
  Frames(55, 1);
  // 3.1 s and 55 s make 58.1 s since the bar appeared, still under the minute; three more seconds
  // make 61.1 s.
  EXPECT_FALSE(GameController::showDelayedLoaderScenes);
  Frames(3, 1);
  EXPECT_TRUE(GameController::showDelayedLoaderScenes);
}

// A close-up, a scene with a back arrow to its room, is a scene change like any other: the bar that is due shows
// on the way in, and the next one on the way back out.
TEST_F(SceneFadeTest, ACloseUpShowsTheDueBarLikeAnyOtherChange) {
  constexpr std::string_view CLOSE_UP = "CCTVBox";
  world.RegisterScene(std::string(CLOSE_UP), [](engine::World&, engine::Object& root) {
    root.AddChild("GameController").Add<GameController>();
  });
  for (const std::string_view scene : {CLOSE_UP, ROOM}) {
    SCOPED_TRACE(scene);
    // Raised by hand instead of waiting a minute. It has to be raised again in the second pass,
    // because the first change takes it down.
    GameController::showDelayedLoaderScenes = true;
    Tools::LoadScene(scene);
    Run(1.4);
    EXPECT_TRUE(Bar().ActiveSelf());
    EXPECT_FALSE(GameController::showDelayedLoaderScenes);
    // The scene arrives about 3.4 s in and the black is gone about 0.4 s later. The pass ends well
    // after that, since LoadScene refuses a new change while one is under way.
    Run(3);
    EXPECT_EQ(world.SceneName(), scene);
    Run(0.5);
  }
}

TEST_F(SceneFadeTest, ALoaderTimeOfMinusOneSwitchesTheBarOff) {
  // Set before ArmTimers, so that the timers are armed with the new value in place. The 300 s that
  // follow are five times the usual minute.
  Setting("SceneLoaderTimeTrigger", -1);
  hud->ArmTimers();
  Frames(300, 1);
  EXPECT_FALSE(GameController::showDelayedLoaderScenes);
  Tools::LoadScene(ROOM);
  Run(0.5);
  EXPECT_EQ(world.SceneName(), ROOM);
}

TEST_F(SceneFadeTest, WithTheSceneAdvertDueTooTheBarGivesWayAndEveryTimerRestarts) {
  hud->ArmTimers();
  GameController::showDelayedLoaderScenes = GameController::showInterstitialScenes = true;
  GameController::showInterstitial = true;
  Tools::LoadScene(ROOM);
  // Half a second covers the plain 0.4 s fade but not the 3.4 s that a change with the bar needs,
  // so arriving by now means the bar was skipped.
  Run(0.5);
  EXPECT_EQ(world.SceneName(), ROOM) << "no bar";
  EXPECT_FALSE(Bar().ActiveSelf());
  EXPECT_FALSE(GameController::showDelayedLoaderScenes || GameController::showInterstitialScenes ||
               GameController::showInterstitial);
  EXPECT_TRUE(AutoFade::FadingIn) << "no advert can show, so the screen clears at once";
  // About 61.5 s after the change: beyond the 60 s of the loader and the 40 s of the loss advert,
  // but far from the 4 minutes of the scene advert.
  Frames(61, 1);
  EXPECT_TRUE(GameController::showDelayedLoaderScenes) << "the loader timer began again at the change";
  EXPECT_TRUE(GameController::showInterstitial) << "the loss advert is due 40 s after the change";
  EXPECT_FALSE(GameController::showInterstitialScenes);
}

TEST_F(SceneFadeTest, TheAdvertTimersTakeLongerInTheLab) {
  struct Case {
    const char* mission;
    int sceneMinutes, loseSeconds;
  };
  for (const Case& c : {Case{"Hotel", 4, 40}, Case{"Lab", 7, 90}}) {
    SCOPED_TRACE(c.mission);
    Tools::SetPrefGlobalString(PREFS_CURRENT_MISSION, c.mission);
    // The flags raised in the first pass are still up here in the second, and the checks below
    // expect them down, so triggering a timer must also lower its flag.
    hud->TriggerAdsTimerScenes();
    hud->TriggerAdsTimer();
    Frames(c.loseSeconds - 1, 1);
    EXPECT_FALSE(GameController::showInterstitial);
    Frames(2, 1);
    EXPECT_TRUE(GameController::showInterstitial);
    // Brings the total to one second before the scene advert is due. For Hotel that is 39 + 2 +
    // 198 = 239 s of 240, for Lab 89 + 2 + 328 = 419 s of 420; the next two seconds cross the
    // limit.
    Frames(c.sceneMinutes * 60 - c.loseSeconds - 2, 1);
    EXPECT_FALSE(GameController::showInterstitialScenes);
    Frames(2, 1);
    EXPECT_TRUE(GameController::showInterstitialScenes);
  }
}

TEST_F(SceneFadeTest, TheIdleCueComesAfterAMinuteWithoutProgressAndNeverAfterTheWin) {
  int cues = 0;
  ControllerServices().showMonkeySpotlights = [&] { ++cues; };
  hud->TriggerMonkeyCode();
  Frames(40, 1);
  Tools::AddProgressPref("someStep", 1);  // progress starts the minute again
  // 80 s since the trigger but 40 s since the progress, so the cue stays away; 21 s more make 61 s
  // and bring it.
  Frames(40, 1);
  EXPECT_FALSE(GameController::isUserAMonkey);
  Frames(21, 1);
  EXPECT_TRUE(GameController::isUserAMonkey);
  EXPECT_EQ(cues, 1);

  Tools::SetPrefBool("success", true);
  // Triggering after the win lowers the flag left from the first cue, and two minutes do not raise
  // it again.
  hud->TriggerMonkeyCode();
  EXPECT_FALSE(GameController::isUserAMonkey);
  Frames(120, 1);
  EXPECT_FALSE(GameController::isUserAMonkey);
}

// Leaving the mission from the pause, or a win, can take the overlay away in the middle of a change.
TEST_F(SceneFadeTest, AnOverlayDestroyedMidChangeLeavesNoChangeUnderWayAndItsRoomNeverComes) {
  Tools::LoadScene(ROOM);
  // Halfway through darkening, before the scene has been swapped.
  Run(0.2);
  Services().destroyOverlay();
  Frames();
  EXPECT_FALSE(Changing());
  // Far longer than the rest of the fade, so a change that had survived its overlay would have
  // arrived by now.
  Run(1);
  EXPECT_NE(world.SceneName(), ROOM);

  // A flag left raised by the broken change would make LoadScene refuse this one.
  Tools::LoadScene("Menu");
  EXPECT_TRUE(HUD::Exists()) << "a change makes a new overlay";
  Run(0.5);
  EXPECT_EQ(world.SceneName(), "Menu");
}

}  // namespace
}  // namespace game
