/*
 * Runs the overlay through its timed panels and its map controls, one frame at a time. Most tests
 * build the overlay with MakeOverlay, start an effect on hud, let some time pass with Run and
 * sample alpha, text or edges at moments chosen to fall between two steps. What leaves the
 * overlay, such as loading a scene or closing a modal, goes through Hooks(), which the tests
 * replace with recorders. Canvas y grows upwards, with the screen's edges at 600 and -600.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../tutorial/OverlayFixture.h"
#include "engine/Label.h"
#include "game/achievements/Achievements.h"

namespace game {
namespace {

class Overlays : public testing::OverlayRun {
 protected:
  std::string Text(engine::Object* holder) const {
    // A missing holder and a missing label give the same marker text, so a wrong name fails the
    // comparison instead of crashing, and it cannot be mistaken for an empty label.
    const engine::Label* label = holder ? holder->GetInChildren<engine::Label>() : nullptr;
    return label ? label->Text() : "<no label>";
  }
  bool PagerLit() const { return hud->pagerIcon->Find("PagerOn")->ActiveSelf(); }
  // The top edge of what an object draws, in canvas units.
  static float TopEdge(const engine::Object& o) { return o.WorldPosition().y + o.pictures.front().box.y1; }
  // Looks at the first picture alone and adds its box to the world position, without scale. An
  // object that has no picture must not be passed in.
  static float BottomEdge(const engine::Object& o) { return o.WorldPosition().y + o.pictures.front().box.y0; }
};

TEST_F(Overlays, TimePassedFadesInSaysItsTextAndFadesOut) {
  MakeOverlay();
  int middle = 0, final = 0;
  hud->ShowTimePassed(
      "Two hours later.", [&] { ++middle; }, [&] { ++final; });
  engine::Object& panel = *hud->timePassedPanel;
  EXPECT_TRUE(hud->showingTimePassed);
  EXPECT_TRUE(panel.Active());
  // One second in, the panel is half-seen and still without text. The middle callback must wait
  // until the panel is opaque, or the player would see the room change.
  Run(1);
  EXPECT_GT(panel.alpha, 0);
  EXPECT_LT(panel.alpha, 1);
  EXPECT_EQ(middle, 0);
  EXPECT_EQ(Text(panel.Find("Message")), "");
  Run(1.1f);
  // Opaque: the room may change behind it now.
  EXPECT_EQ(panel.alpha, 1);
  EXPECT_EQ(middle, 1);
  EXPECT_EQ(Text(panel.Find("Message")), "Two hours later.");
  // 5.1 s in: the message has gone but the panel is still up, so the flag stays raised and the
  // final callback has not run.
  Run(3);
  EXPECT_EQ(Text(panel.Find("Message")), "");
  EXPECT_TRUE(hud->showingTimePassed);
  EXPECT_EQ(final, 0);
  Run(2);
  EXPECT_FALSE(hud->showingTimePassed);
  EXPECT_FALSE(panel.ActiveSelf());
  EXPECT_EQ(middle, 1);
  EXPECT_EQ(final, 1);
}

TEST_F(Overlays, ThePagerBlinksTwiceEndsLitAndIsNotRestartedMeanwhile) {
  MakeOverlay();
  hud->SetPagerOn(false);
  hud->PagerIconEffect(false);
  EXPECT_TRUE(PagerLit());
  EXPECT_TRUE(hud->animatingHint);
  // The samples at 0.6, 1.1, 1.6 and 2.1 s fall into alternating dark and lit phases of about half
  // a second.
  Run(0.6f);
  EXPECT_FALSE(PagerLit());
  Run(0.1f);
  hud->PagerIconEffect(false);  // a second new hint: the running blink goes on
  Run(0.4f);
  EXPECT_TRUE(PagerLit());
  Run(0.5f);
  EXPECT_FALSE(PagerLit());
  Run(0.5f);
  EXPECT_TRUE(PagerLit());
  // A blink restarted by the second call at 0.7 s would still be running at 2.1 s, so the lowered
  // flag proves that the call was ignored.
  EXPECT_FALSE(hud->animatingHint);
  Run(1);
  EXPECT_TRUE(PagerLit());

  // No blink behind the pause modal.
  hud->SetPagerOn(false);
  world.SceneRoot().AddChild("PauseModal");
  hud->PagerIconEffect(true);
  EXPECT_FALSE(hud->animatingHint);
  EXPECT_FALSE(PagerLit());
}

// A dialog's trigger brings the bars in and takes them out, calling the overlay by name.
TEST_F(Overlays, CutSceneBarsSlideInFromTheEdgesAndOutAgain) {
  MakeOverlay();
  engine::Object& bars = *hud->GetObject().FindDeep("CutScene");
  engine::Object& top = *bars.Find("Top");
  engine::Object& bottom = *bars.Find("Bottom");
  // Sent by name to the overlay's object, the way a trigger is. The assertion fails if the overlay
  // has no handler of that name.
  ASSERT_TRUE(world.Dispatch({"ShowCutScene", {}}, &hud->GetObject()));
  EXPECT_TRUE(hud->showingCutScene);
  EXPECT_GE(BottomEdge(top), 599);  // it starts beyond the screen
  Run(0.8f);
  EXPECT_NEAR(TopEdge(top), 600, 1);
  EXPECT_NEAR(BottomEdge(bottom), -600, 1);
  // The top bar reaches more than 80 units into the screen, so it is really in view and not just
  // touching the edge.
  EXPECT_LT(BottomEdge(top), 520);
  ASSERT_TRUE(world.Dispatch({"HideCutScene", {}}, &hud->GetObject()));
  Run(0.8f);
  EXPECT_FALSE(hud->showingCutScene);
  EXPECT_FALSE(bars.ActiveSelf());
  EXPECT_NEAR(BottomEdge(top), 600, 1);
  EXPECT_NEAR(TopEdge(bottom), -600, 1);
}

// The finish button drops from under the briefcase to where it rests, straight down, and goes back up the same way;
// the briefcase stays drawn over it meanwhile.
TEST_F(Overlays, TheFinishButtonDropsFromUnderTheBriefcaseToItsPlace) {
  MakeOverlay();
  engine::Object& finish = *hud->finishMission;
  const engine::Object& briefcase = *hud->briefcase;
  // The button waits FINISH_DROP above its resting place, so the place is found by subtracting
  // from y.
  const engine::Vec2 rest = finish.position - engine::Vec2{0, HUD::FINISH_DROP};
  // Sibling order decides what is drawn over what, and the comparison of positions below makes
  // sense only under one parent.
  ASSERT_EQ(finish.Parent(), briefcase.Parent());
  const auto siblings = finish.Parent()->Children();
  const auto at = [&](const engine::Object& o) {
    return std::ranges::find_if(siblings, [&](const auto& child) { return child.get() == &o; }) - siblings.begin();
  };
  EXPECT_LT(at(finish), at(briefcase)) << "drawn under the case";
  hud->ShowFinishMission();
  float lastY = finish.position.y;
  for (float t = 0; t < 0.6f; t += STEP) {
    Frame();
    // Checked on every frame: x must not drift at all, and y must never rise on the way down.
    // Looking at the end alone would miss a detour or a bounce.
    EXPECT_EQ(finish.position.x, rest.x) << "at " << t << " s";
    EXPECT_LE(finish.position.y, lastY) << "at " << t << " s";
    lastY = finish.position.y;
  }
  EXPECT_NEAR(finish.position.y, rest.y, 0.5f);
  hud->HideFinishMission();
  for (float t = 0; t < 0.6f; t += STEP) Frame();
  EXPECT_NEAR(finish.position.y, rest.y + HUD::FINISH_DROP, 0.5f);
  EXPECT_FALSE(finish.ActiveSelf());
}

TEST_F(Overlays, TheAchievementBarNamesTheDeedAndGoesAwayAfterFiveSeconds) {
  MakeOverlay();
  engine::Object& bar = *hud->achievementsBar;
  hud->ShowAchievement(Achievements::SUICIDAL);
  EXPECT_EQ(Text(bar.Find("Title")), "achievement_suicidal_title");
  EXPECT_EQ(Text(bar.Find("Content")), "achievement_suicidal_desc");
  Run(0.4f);
  EXPECT_NEAR(TopEdge(bar), 600, 1);
  // 4.9 s in the bar still rests at the top edge; at 5.9 s its lower edge is beyond the screen.
  Run(4.5f);
  EXPECT_NEAR(TopEdge(bar), 600, 1);
  Run(1);
  EXPECT_GE(BottomEdge(bar), 599);
}

TEST_F(Overlays, TheMapKeyOpensTheMissionsMapOnlyWithItsItem) {
  std::vector<std::string> loaded, closed;
  Tools::SetPrefGlobalString(PREFS_CURRENT_MISSION, "Snow");
  MakeOverlay();
  Hooks().loadScene = [&](std::string_view scene) { loaded.emplace_back(scene); };
  Hooks().closeModal = [&](std::string_view modal) { closed.emplace_back(modal); };
  Press(engine::Key::M);
  EXPECT_TRUE(loaded.empty());  // without the map, silently nothing

  hud->AddItem("Map", false);
  // The item is there now, so an object named PauseModal is the one thing that holds the key back.
  world.SceneRoot().AddChild("PauseModal");
  Press(engine::Key::M);
  EXPECT_TRUE(loaded.empty());
  world.SceneRoot().Find("PauseModal")->Destroy();
  // A frame passes after Destroy, so that the modal is gone from the scene when the key is pressed
  // again.
  Frame();
  Press(engine::Key::M);
  EXPECT_EQ(loaded, std::vector<std::string>{"SnowMap"});
  EXPECT_EQ(Tools::GetPrefString("snowMapReturnScene", "<none>"), world.SceneName());

  // In Prison the key closes the duct map that is open.
  HUD::DestroyIfExists();
  Frame();
  Tools::SetPrefGlobalString(PREFS_CURRENT_MISSION, "Prison");
  MakeOverlay({"DuctMap"});
  Hooks().modalShowing = [](std::string_view modal) { return modal == "ModalDucts"; };
  world.SceneRoot().AddChild("ModalDucts");
  Press(engine::Key::M);
  EXPECT_EQ(closed, std::vector<std::string>{"ModalDucts"});
}

TEST_F(Overlays, ViewingAMapThatIsARoomGoesThereAndRemembersTheWayBack) {
  struct Case {
    const char* mission;
    const char* map;
    std::vector<std::string> loaded;
  };
  // The Museum pass comes second and expects no return scene, so the one stored in the Snow pass
  // must not be visible there.
  const Case cases[] = {{"Snow", "Map", {"SnowMap"}}, {"Museum", "MuseumMap", {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mission);
    HUD::DestroyIfExists();
    Frame();
    Tools::SetPrefGlobalString(PREFS_CURRENT_MISSION, c.mission);
    MakeOverlay({c.map});
    std::vector<std::string> loaded;
    Hooks().loadScene = [&](std::string_view scene) { loaded.emplace_back(scene); };
    hud->ShowInventory();
    // Gives the inventory time to open before its slot is tapped. With VIEW selected, the tap
    // views the item.
    Run(0.8f);
    hud->selectedAction = HUD::Action::VIEW;
    Tap(hud->SlotVector(c.map));
    EXPECT_EQ(loaded, c.loaded);
    EXPECT_EQ(Tools::GetPrefString("snowMapReturnScene", "<none>"), c.loaded.empty() ? "<none>" : world.SceneName());
  }
}

TEST_F(Overlays, TheMapIconFadesInHalfLitWhenTheMapIsHandedOver) {
  Tools::SetPrefGlobalString(PREFS_CURRENT_MISSION, "Museum");
  MakeOverlay();
  ASSERT_FALSE(hud->mapIcon->ActiveSelf());
  hud->ActivateSnowMap();
  Run(0.6f);
  EXPECT_TRUE(hud->mapIcon->ActiveSelf());
  EXPECT_FLOAT_EQ(hud->mapIcon->groupAlpha, 0.6f);
  hud->DeactivateSnowMap();
  Run(0.6f);
  // Fading out takes the alpha to 0 but leaves the icon active, so ActiveSelf alone does not tell
  // whether it can be seen.
  EXPECT_TRUE(hud->mapIcon->ActiveSelf());
  EXPECT_EQ(hud->mapIcon->groupAlpha, 0);
}

}  // namespace
}  // namespace game
