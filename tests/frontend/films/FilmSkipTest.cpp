// Skipping a film: what a first and a second Escape or tap do in each scene, that a skip stops the timeline even
// during its last fade, and that a film which has begun to leave hears no more requests.
#include "FilmStage.h"
#include "game/Constants.h"
#include "game/state/Tools.h"

namespace frontend::testing {
namespace {

using FilmSkip = FilmStage;

// One row for each film: where it starts, how it treats a first request, and where a skip must
// arrive.
struct SkipCase {
  const char* scene;
  // True where the very first request leaves the scene; false where it only brings up the mark and
  // a second one is needed.
  bool firstLeaves;
  const char* destination;
};

TEST_F(FilmSkip, FirstRequestShowsTheMarkOrLeavesAsEachSceneSays) {
  const SkipCase cases[] = {
      {"V_Episode1", false, "MissionDetailNew"},
      {"V_Episode2", false, "MissionDetailNew"},
      {"V_Episode3", false, "MissionDetailNew"},
      {"V_Episode4", true, "MissionDetailNew"},
      {"Ending1", false, "Menu"},
      {"Ending2", true, "Menu"},
      {"Ending3", false, "Menu"},
  };
  for (const SkipCase& c : cases) {
    SCOPED_TRACE(c.scene);
    Open(c.scene);
    RunTo(2);
    Escape();
    if (!c.firstLeaves) {
      EXPECT_EQ(world.SceneName(), c.scene) << "a first request only shows the mark";
      RunTo(3.5);
      EXPECT_GT(Object("fastForward").alpha, 0.5f);
      EXPECT_TRUE(Object("fastForward").Active());
      Escape();
    }
    EXPECT_EQ(world.SceneName(), c.destination);
    EXPECT_TRUE(Called("stop all"));
    // The destination tells the two kinds of film apart. A skipped episode must select
    // Construction and show no coming-soon notice; a skipped ending must do the reverse.
    const bool intro = std::string(c.destination) == "MissionDetailNew";
    EXPECT_EQ(Called("select Construction"), intro);
    EXPECT_EQ(Called("coming soon"), !intro);
    EXPECT_FALSE(Called("credits from ending")) << "only the ending's natural end sends the credits to the menu";
  }
}

TEST_F(FilmSkip, TheIntroHintLastsFiveSecondsThenAPressShowsItAgain) {
  Open("V_Episode3");
  RunTo(1);
  Escape();
  // The press at 1 s keeps the hint up until about 6 s, so 6.2 is just past its end and the next
  // press counts as a first one again.
  RunTo(6.2);
  EXPECT_LT(Object("fastForward").alpha, 0.01f);
  Escape();
  EXPECT_EQ(world.SceneName(), "V_Episode3") << "the hint had gone: this press shows it again";
  // The second hint is under two seconds old here, well within its five, so this press leaves.
  RunTo(8);
  Escape();
  EXPECT_EQ(world.SceneName(), "MissionDetailNew");
}

TEST_F(FilmSkip, TheEndingMarkStaysSoASecondPressLeavesMuchLater) {
  Open("Ending3");
  RunTo(1.5);
  Escape();
  RunTo(19);
  EXPECT_FLOAT_EQ(Object("fastForward").alpha, 1);
  Escape();
  EXPECT_EQ(world.SceneName(), "Menu");
}

TEST_F(FilmSkip, ATapSkipsAsEscapeDoes) {
  game::Tools::SetPrefGlobalBool(game::OPEN_GAME_FIRST_TIME, true);
  Open("V_Episode1");
  RunTo(2);
  Tap();
  EXPECT_EQ(world.SceneName(), "V_Episode1");
  Tap();
  EXPECT_EQ(world.SceneName(), "MissionDetailNew");
  EXPECT_FALSE(game::Tools::GetPrefGlobalBool(game::OPEN_GAME_FIRST_TIME, true));
}

TEST_F(FilmSkip, ASkipDuringTheLastFadeNeverLoadsTheNextScene) {
  const SkipCase cases[] = {{"V_Episode1", false, "MissionDetailNew"}, {"Ending2", true, "Menu"}};
  for (const SkipCase& c : cases) {
    SCOPED_TRACE(c.scene);
    Open(c.scene);
    // Episode one hands over by itself at about 8.5 s. From 7.8 the two presses take four frames
    // of 0.02 s, so the skip still lands before that.
    RunTo(c.firstLeaves ? 9.8 : 7.8);
    if (!c.firstLeaves) Escape();
    Escape();
    EXPECT_EQ(world.SceneName(), c.destination);
    // By 14 s episode one's own end is long past: a timeline still running would have loaded
    // V_Episode2 over the briefing.
    RunTo(14);
    EXPECT_EQ(world.SceneName(), c.destination);
  }
}

TEST_F(FilmSkip, AFilmThatHasBegunToLeaveIgnoresFurtherRequests) {
  // With the flag off the hook only notes the load, so the film stays the current scene and goes
  // on receiving the presses below.
  loadsForReal = false;  // the menu's loader takes its time
  Open("V_Episode4");
  RunTo(2);
  Escape();
  Escape();
  Tap();
  EXPECT_EQ(Count("load MissionDetailNew black"), 1u);
  RunTo(12);
  EXPECT_EQ(Count("load MissionDetailNew black"), 1u) << "the stopped timeline does not load it again";
}

}  // namespace
}  // namespace frontend::testing
