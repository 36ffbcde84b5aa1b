/*
 * Checks which scene changes are accepted, with the fade itself replaced by a recorder.
 * Tools::LoadScene goes through the AutoFade flags and, when it is let in, calls the fadeScene
 * hook, which here only notes the speed and the scene. No overlay ever finishes, so the flags stay
 * up until a test lowers them through OverlayDestroyed.
 */
#include <gtest/gtest.h>

#include "../modal/ServicesFixture.h"
#include "game/controller/GameController.h"
#include "game/scene/AutoFade.h"
#include "game/scene/LoadScene.h"

namespace game {
namespace {

struct AutoFadeTest : testing::ServicesFixture {
  AutoFadeTest() {
    // The hooks hold this, and the base fixture clears them in its destructor, so they do not
    // outlive the test.
    Services().fadeScene = [this](float speed, std::string_view scene) {
      fades.emplace_back(speed, std::string(scene));
    };
    Services().unselectItem = [this] { ++unselected; };
  }
  std::vector<std::pair<float, std::string>> fades;
  int unselected = 0;
};

TEST_F(AutoFadeTest, TheFirstChangeWinsUntilItsSceneHasLoaded) {
  Tools::LoadScene("ConstructionSite");
  Tools::LoadScene("Menu");
  ASSERT_EQ(fades.size(), 1u);
  EXPECT_EQ(fades[0], (std::pair<float, std::string>{0.4f, "ConstructionSite"}));
  EXPECT_TRUE(AutoFade::FadingOut);
  EXPECT_TRUE(AutoFade::Fading());
  EXPECT_EQ(AutoFade::Instance().m_LevelName, "ConstructionSite");
  // Two, although only one change was accepted: the item is dropped before the second request is
  // refused.
  EXPECT_EQ(unselected, 2) << "each request drops the chosen item";
}

TEST_F(AutoFadeTest, DuringTheFadeBackInAnySceneButTheTruckIsAccepted) {
  AutoFade::FadingIn = true;
  Tools::LoadScene("Truck");
  EXPECT_TRUE(fades.empty());
  Tools::LoadScene("Lake");
  ASSERT_EQ(fades.size(), 1u);
  EXPECT_FALSE(AutoFade::FadingIn);
  EXPECT_TRUE(AutoFade::FadingOut);
}

TEST_F(AutoFadeTest, TheFadeLastsTheFirstTimeGiven) {
  for (const auto& [out, in] : {std::pair{3.0f, 3.0f}, {5.0f, 0.5f}, {2.0f, 3.0f}, {1.0f, 1.0f}}) {
    // Lowers the flags from the round before; otherwise only the first of the four changes would
    // be recorded.
    AutoFade::OverlayDestroyed();
    Tools::LoadScene("Menu", out, in);
    EXPECT_EQ(fades.back().first, out);
  }
}

TEST_F(AutoFadeTest, ANameThatIsNoSceneOfTheGameIsRefused) {
  // An empty name, a path, a trailing line break and a wrong case: a name must match exactly.
  for (const char* scene : {"", "../../saves", "Menu\n", "constructionsite"}) Tools::LoadScene(scene);
  EXPECT_TRUE(fades.empty());
  EXPECT_FALSE(AutoFade::FadingOut);
}

TEST_F(AutoFadeTest, DestroyingTheOverlayMidChangeLowersEveryFlag) {
  Tools::LoadScene("ConstructionSite");
  AutoFade::FadingIn = true;
  AutoFade::OverlayDestroyed();
  EXPECT_FALSE(AutoFade::FadingOut || AutoFade::FadingIn || AutoFade::Fading());
  Tools::LoadScene("Menu");
  EXPECT_EQ(fades.size(), 2u) << "the next change is accepted";
}

TEST_F(AutoFadeTest, ASoundAlreadyPlayingIsNotStartedAgain) {
  engine::Object& o = world.SceneRoot().AddChild("GameController");
  auto& controller = o.Add<GameController>();
  Frames();
  const Clip door{"doorOpen"};
  controller.PlaySound(door, true);
  // The door clip is already a source, so the change adds none; the different clip below makes the
  // second.
  Tools::LoadScene("ConstructionSite", door);
  EXPECT_EQ(controller.Sounds().Sources().size(), 1u);
  AutoFade::OverlayDestroyed();
  Tools::LoadScene("Menu", Clip{"doorClose"});
  EXPECT_EQ(controller.Sounds().Sources().size(), 2u);
}

}  // namespace
}  // namespace game
