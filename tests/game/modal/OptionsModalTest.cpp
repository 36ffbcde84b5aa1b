/*
 * Checks the options modal in its two forms: the full options screen and the simpler one reached
 * from a room. Full and Simple open the forms through different Show overloads and run frames, so
 * a test body starts with an open modal. The tests then call its handlers directly and compare the
 * labels with the stored preferences, which must change together. Replaced service functions count
 * text reloads and returns to the pause, which makes side effects visible, including those that
 * must not happen. Closing differs by form and by route: Escape, the backdrop and the controls
 * help each lead somewhere else.
 */
#include <gtest/gtest.h>

#include "TemplateFixture.h"
#include "engine/Label.h"
#include "game/controller/GameController.h"
#include "game/room/Fades.h"
#include "game/state/Tools.h"
#include "game/ui/UISlider.h"

namespace game {
namespace {

// English, Spanish, German and Malay have their texts; the other nine languages do not.
struct OptionsTest : testing::TemplateFixture {
  // The codes are those of the languages that get texts. The carousel tests depend on this list,
  // because languages left out of it are skipped or shown as English.
  OptionsTest() : TemplateFixture({"en", "es", "de", "ms"}) {
    Services().reloadLocalizedText = [this] { ++reloads; };
    Services().showPauseModal = [this] { ++pauses; };
  }
  ConfigurationModal& Full() {
    auto& options = Open<ConfigurationModal>(ConfigurationModal::kTemplate);
    // A true as second argument opens the options screen, while Simple passes an empty Action to
    // select the other overload.
    options.Show(0, true);
    Frames();
    return options;
  }
  ConfigurationModal& Simple() {
    auto& options = Open<ConfigurationModal>(ConfigurationModal::kSimpleTemplate);
    // Must be cleared before Show, as the pause does when it opens these options; the tests that
    // close this form rely on it.
    options.avoidClose = false;
    options.Show(0, ConfigurationModal::Action{});
    Frames();
    return options;
  }
  std::string Shown(const ConfigurationModal& o) const { return o.language->Text(); }
  int reloads = 0, pauses = 0;
};

TEST_F(OptionsTest, TheCarouselStartsAtTheStoredLanguageOrEnglish) {
  const std::pair<const char*, const char*> cases[] = {{"de", "Deutsch"}, {"ar", "English"}, {"ru", "English"}};
  for (const auto& [code, shown] : cases) {
    Tools::SetPrefGlobalString("language", code);
    auto& options = Full();
    EXPECT_EQ(Shown(options), shown) << code << ": a language without texts plays, and shows, as English";
    // The modal is removed and a frame runs before the next one opens, so each stored code is read
    // by a fresh modal.
    options.GetObject().Destroy();
    Frames();
  }
  EXPECT_EQ(reloads, 0) << "opening changes nothing";
}

TEST_F(OptionsTest, TheArrowsWrapRoundAndSkipLanguagesWithoutTexts) {
  auto& options = Full();
  // Thirteen languages occupy indexes 0 to 12. Going left from English at 0 wraps to 12, which has
  // no texts, and so lands on Malay at 11; going right from there skips 12 and wraps to 0.
  options.OnClickLangLeft();
  EXPECT_EQ(Shown(options), "Malayu");
  EXPECT_EQ(Tools::GetPrefGlobalString("language"), "ms");
  EXPECT_EQ(Tools::GetPrefGlobalInt("languageIndex"), 11);
  options.OnClickLangRight();
  EXPECT_EQ(Shown(options), "English");
  options.OnClickLangRight();
  EXPECT_EQ(Shown(options), "Español");
  EXPECT_EQ(Tools::GetPrefGlobalString("language"), "es");
  EXPECT_EQ(Tools::GetPrefGlobalInt("languageIndex"), 1);
  // The languages between Spanish and German, if any, have no texts, so one click reaches German.
  // It is the fourth click in all, which is the number of reloads expected.
  options.OnClickLangRight();
  EXPECT_EQ(Shown(options), "Deutsch");
  EXPECT_EQ(reloads, 4) << "each step reads the texts anew";
}

TEST_F(OptionsTest, AnIndexOutOfTheCarouselResetsToEnglishOnTheOptionsScreenOnly) {
  // 13 is the first index past the end and -2 lies below the start, so both bounds are covered.
  // The code "xx" shows that the stored language is replaced along with the index.
  for (const int stored : {13, -2}) {
    Tools::SetPrefGlobalInt("languageIndex", stored);
    Tools::SetPrefGlobalString("language", "xx");
    auto& options = Full();
    EXPECT_EQ(Tools::GetPrefGlobalInt("languageIndex"), 0);
    EXPECT_EQ(Tools::GetPrefGlobalString("language"), "en");
    options.GetObject().Destroy();
    Frames();
  }
  Tools::SetPrefGlobalInt("languageIndex", 13);
  Simple();
  EXPECT_EQ(Tools::GetPrefGlobalInt("languageIndex"), 13) << "a room's options never reload a scene";
  // One reload for each of the two full screens opened in the loop and none for the room's
  // options.
  EXPECT_EQ(reloads, 2);
}

TEST_F(OptionsTest, EscapeInTheRoomsOptionsReturnsToThePauseAndTheGameNeverSeesIt) {
  Simple();
  Tap(engine::Key::Escape);
  EXPECT_EQ(pauses, 1);
  EXPECT_EQ(listener->downs + listener->releases, 0);
  EXPECT_FALSE(ConfigurationModal::Showing || Parameters::SHOWING_MODAL);
  Frames();
  EXPECT_FALSE(Exists("ConfigurationModal"));
}

TEST_F(OptionsTest, TheBackdropClosesTheRoomsOptionsWithTheWayOutButNotTheOptionsScreen) {
  // The back button has to be gone first, so that finding it active at the end proves that closing
  // the room's options brought it back.
  Tools::HideBackButton();
  Frames(30);
  ASSERT_FALSE(backButton->ActiveSelf());
  auto& full = Full();
  full.OnClickPanel();
  EXPECT_TRUE(ConfigurationModal::Showing);
  full.GetObject().Destroy();
  auto& simple = Simple();
  simple.OnClickPanel();
  EXPECT_EQ(pauses, 0) << "back to play, not to the pause";
  EXPECT_TRUE(backButton->ActiveSelf());
}

TEST_F(OptionsTest, SlidersStoreOnlyWhatThePlayerMovesAndTheRoomsSoundsKeepTheirLevels) {
  engine::Object& o = world.SceneRoot().AddChild("GameController");
  auto& controller = o.Add<GameController>();
  Frames();
  controller.PlayMusic(Clip{"action_time"}, 1, true);
  // A very quiet second piece shows that the slider scales levels instead of setting them: 0.013 *
  // 0.5 = 0.0065, while the first goes from 1 to 0.5.
  controller.PlayMusic(Clip{"suspense"}, 0.013f, true);
  auto& options = Simple();
  // The slider shows 1 although no preference exists, so filling it in on opening must not count
  // as a move by the player.
  EXPECT_FALSE(Tools::ExistsPrefKey("volumeMusic")) << "opening stores nothing";
  EXPECT_FLOAT_EQ(options.sliderMusic->Value(), 1);
  options.sliderMusic->SetValue(0.5f);
  EXPECT_FLOAT_EQ(Tools::GetPrefGlobalFloat("volumeMusic"), 0.5f);
  EXPECT_FLOAT_EQ(controller.Sounds().Sources()[0].volume, 0.5f);
  EXPECT_FLOAT_EQ(controller.Sounds().Sources()[1].volume, 0.0065f);
  EXPECT_EQ(options.sliderVoices, nullptr) << "the room's options have music and effects only";
}

TEST_F(OptionsTest, TogglingTheDialogLinesTwiceRestoresFlagAndWords) {
  auto& options = Full();
  EXPECT_EQ(options.dialogs->Key(), "DialogsAutomatic");
  options.OnDialogsChanged();
  EXPECT_TRUE(Tools::GetPrefGlobalBool("frozenDialogs"));
  EXPECT_EQ(options.dialogs->Key(), "DialogsManual");
  options.OnDialogsChanged();
  EXPECT_FALSE(Tools::GetPrefGlobalBool("frozenDialogs"));
  EXPECT_EQ(options.dialogs->Key(), "DialogsAutomatic");
}

TEST_F(OptionsTest, TheFullScreenToggleStoresItsSettingAndChangesTheWindowAtOnce) {
  std::vector<bool> window;
  Services().setFullscreen = [&](bool on) { window.push_back(on); };
  auto& options = Full();
  options.OnToggleChanged();
  // The fallback passed is the opposite of the value expected, here and in the second check, so a
  // missing preference cannot pass for a stored one.
  EXPECT_FALSE(Tools::GetPrefGlobalBool("fullscreen", true));
  options.OnToggleChanged();
  EXPECT_TRUE(Tools::GetPrefGlobalBool("fullscreen", false));
  EXPECT_EQ(window, (std::vector<bool>{false, true}));
}

TEST_F(OptionsTest, TheControlsHelpHandsBackToTheOptions) {
  auto& options = Full();
  options.OnClickControls();
  EXPECT_FALSE(ConfigurationModal::Showing);
  ASSERT_TRUE(Exists("ControlsUIModal"));
  // Escape closes the help and brings the options back up. The fading flag must be down by then,
  // and the listener's zero count shows that the key went no further.
  Tap(engine::Key::Escape);
  EXPECT_TRUE(ConfigurationModal::Showing);
  EXPECT_FALSE(Parameters::FADING_MODAL);
  EXPECT_EQ(listener->downs + listener->releases, 0);
  EXPECT_FALSE(Exists("ControlsUIModal"));
}

}  // namespace
}  // namespace game
