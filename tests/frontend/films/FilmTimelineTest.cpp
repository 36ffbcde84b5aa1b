// The films run on their clock: subtitles at their seconds, voices and music through the menu's hooks, the camera
// easing to the view switched on last, and the next scene at the end.
#include "FilmStage.h"
#include "engine/Skeleton.h"
#include "game/Constants.h"
#include "game/state/Tools.h"

namespace frontend::testing {
namespace {

using FilmTimeline = FilmStage;

TEST_F(FilmTimeline, EpisodeOneFadesInSpeaksClosesOnTheWindowAndLeadsToEpisodeTwo) {
  Open("V_Episode1");
  EXPECT_TRUE(Called("music revenge 0.5 loop"));
  EXPECT_FLOAT_EQ(Object("fade").alpha, 1) << "the film starts black";
  EXPECT_FLOAT_EQ(world.GetCamera().halfHeight, 600) << "it opens on the whole city";

  // Cues are checked in pairs, just before and just after their second: at 0.9 there is no
  // subtitle yet, at 1.05 the one due at 1 s is up and its voice has started.
  RunTo(0.9);
  EXPECT_EQ(Subtitle(), "");
  EXPECT_LT(Object("fade").alpha, 0.1f);
  RunTo(1.05);
  EXPECT_EQ(Subtitle(), "This city sleeps well. I am paid to keep it that way.");
  EXPECT_TRUE(Called("voice short1 keeps 2"));

  RunTo(4.1);
  EXPECT_FLOAT_EQ(Object("glass").alpha, 1) << "the window has lit up over a second";
  EXPECT_GT(world.GetCamera().halfHeight, 300);
  EXPECT_LT(world.GetCamera().halfHeight, 600) << "the camera is on its way to the window";
  // Half the height means twice the zoom: the view has closed from 600 to 300 and now sits on
  // vCam2, so the easing has ended and not merely come near.
  RunTo(5.1);
  EXPECT_FLOAT_EQ(world.GetCamera().halfHeight, 300);
  EXPECT_NEAR(world.GetCamera().position.x, Object("vCam2").WorldPosition().x, 0.01);

  RunTo(6.9);
  EXPECT_NE(Subtitle(), "");
  RunTo(7.05);
  EXPECT_EQ(Subtitle(), "") << "cleared at 7";
  // 8.45 and 8.6 enclose the hand-over: the first still shows the film, almost black, and the
  // second is already in the next scene.
  RunTo(8.45);
  EXPECT_EQ(world.SceneName(), "V_Episode1");
  EXPECT_GT(Object("fade").alpha, 0.9f);
  RunTo(8.6);
  EXPECT_EQ(world.SceneName(), "V_Episode2");
}

TEST_F(FilmTimeline, EachEpisodeStartsItsNarrationWithItsSubtitleAndKeepsItsSourceTwoSecondsPastItsEnd) {
  const struct {
    const char* scene;
    const char* voice;
  } episodes[] = {{"V_Episode1", "voice short1 keeps 2"},
                  {"V_Episode2", "voice short2 keeps 2"},
                  {"V_Episode3", "voice short3 keeps 2"},
                  {"V_Episode4", "voice short4 keeps 2"}};
  // Open asks the world for its scene directly and still works with the flag off; only loads the
  // films ask for themselves are held back.
  loadsForReal = false;
  for (const auto& e : episodes) {
    Open(e.scene);
    RunTo(0.95);
    // Count rather than Called, so that a narration started twice fails as well. Open empties the
    // log, which gives each episode a count of its own.
    EXPECT_EQ(Count(e.voice), 0u) << e.scene;
    RunTo(1.05);
    EXPECT_EQ(Count(e.voice), 1u) << e.scene;
    EXPECT_NE(Subtitle(), "") << e.scene;
  }
}

TEST_F(FilmTimeline, EpisodeTwoSwapsTheHandsAndPutsThePresidentOnTheAir) {
  Open("V_Episode2");
  // Read before the timeline moves the hand: by 3.05 s hand1 is at -319, and hand4 is later
  // compared with where hand1 began.
  const float hand1Start = Object("hand1").position.x;
  RunTo(3.05);
  EXPECT_NEAR(Object("hand1").position.x, -319, 0.5);
  EXPECT_NEAR(Object("hand2").position.x, 720, 0.5);
  EXPECT_EQ(Subtitle(), "An envelope for a key. That is how every job begins.");
  RunTo(6.2);
  EXPECT_NEAR(Object("hand4").position.x, hand1Start, 0.5) << "the key goes back where the envelope came from";
  EXPECT_FLOAT_EQ(Object("president").groupAlpha, 0);
  RunTo(6.8);
  EXPECT_EQ(Subtitle(), "");
  EXPECT_FLOAT_EQ(Object("president").groupAlpha, 1);
  EXPECT_EQ(Object("president").Get<engine::Skeleton>()->Current(), "idle");
  // The match is exact, so the missing "loop" also proves that the speech is played once and not
  // repeated.
  EXPECT_TRUE(Called("music plotSpeech 0.5"));
  RunTo(8.4);
  EXPECT_TRUE(Called("fade out plotSpeech"));
  RunTo(10.4);
  EXPECT_EQ(world.SceneName(), "V_Episode3");
}

TEST_F(FilmTimeline, EpisodeFourEndsOnConstructionsBriefing) {
  // Set to true first, so that the false read at the end can only come from the film. Leaving at
  // the natural end clears the flag just as a skip does.
  game::Tools::SetPrefGlobalBool(game::OPEN_GAME_FIRST_TIME, true);
  Open("V_Episode4");
  RunTo(5.05);
  EXPECT_EQ(Subtitle(), "And I keep a note of every one.");
  RunTo(10.05);
  EXPECT_TRUE(Called("fade out revenge"));
  RunTo(11.1);
  EXPECT_TRUE(Called("select Construction"));
  // One second after the music began to fade, the briefing has been asked for exactly once.
  EXPECT_EQ(Count("load MissionDetailNew black"), 1u);
  EXPECT_EQ(world.SceneName(), "MissionDetailNew");
  EXPECT_FALSE(game::Tools::GetPrefGlobalBool(game::OPEN_GAME_FIRST_TIME, true));
}

TEST_F(FilmTimeline, TheLastEndingSceneCutsTheBroadcastAndReturnsToTheMenu) {
  Open("Ending3");
  // This reference points into the ending's scene, so its last use comes before that scene gives
  // way to the menu.
  engine::Skeleton& reporter = *Object("Reporter").Get<engine::Skeleton>();
  EXPECT_EQ(reporter.Current(), "talk-stop");
  struct Moment {
    double at;
    const char* animation;
    const char* subtitle;
  };
  // In rising order, because RunTo only goes forward. The animation and the subtitle have separate
  // cues: at 8.2 the reporter has stopped talking while the first line is still up, and both
  // change by 8.6.
  const Moment moments[] = {
      {1.05, "talk", "We are live at the palace, where police arrived minutes ago."},
      {8.2, "talk-stop", "We are live at the palace, where police arrived minutes ago."},
      {8.6, "talk", "Leaked files tie the president to thirteen people who vanished."},
      {15.6, "talk", "Of the sender there is no trace."},
      {20.6, "talk-stop", "Of the sender there is no trace."},
      {21.6, "shut-down", ""},
  };
  for (const Moment& m : moments) {
    RunTo(m.at);
    EXPECT_EQ(reporter.Current(), m.animation) << "at " << m.at;
    EXPECT_EQ(Subtitle(), m.subtitle) << "at " << m.at;
  }
  // Without "keeps", since this voice was started with a keep time of zero.
  EXPECT_TRUE(Called("voice reporter"));
  EXPECT_TRUE(Called("sound sirensLoop 0.04 loop"));
  EXPECT_TRUE(Called("stop sirensLoop"));
  // Checked before the end and again after it, which places the credits call between 21.6 and 24.6
  // s.
  EXPECT_FALSE(Called("credits from ending"));
  RunTo(24.6);
  EXPECT_EQ(world.SceneName(), "Menu");
  EXPECT_TRUE(Called("credits from ending"));
  EXPECT_TRUE(Called("coming soon"));
  // The sounds are stopped after every other call the ending makes, the load of the menu included.
  EXPECT_EQ(calls.back(), "stop all");
}

TEST_F(FilmTimeline, TheFirstEndingSceneStopsTheIntroSoundsAndScansOnce) {
  Open("Ending1");
  // ASSERT, because the two lines below index into the log and would read past its end if the film
  // had made fewer calls.
  ASSERT_GE(calls.size(), 2u);
  // Compared by position, since the order is the point: the old sounds are stopped before the
  // ending's own theme starts.
  EXPECT_EQ(calls[0], "stop all");
  EXPECT_EQ(calls[1], "music endingTheme 1 loop");
  engine::Skeleton& scanner = *Object("Scanner").Get<engine::Skeleton>();
  RunTo(5.1);
  EXPECT_EQ(scanner.Current(), "scan");
  RunTo(11.05);
  EXPECT_EQ(Subtitle(), "");
  RunTo(12.1);
  EXPECT_EQ(world.SceneName(), "Ending2");
}

}  // namespace
}  // namespace frontend::testing
