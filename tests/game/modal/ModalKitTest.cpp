/*
 * Opens modals from their templates and checks when they close, when their callbacks run and which
 * shared flags they leave set. A modal's own Showing flag and Parameters::SHOWING_MODAL are
 * separate: the first can drop at once while the second stays up until a fade ends. Tests
 * therefore run frames between opening, closing and checking, and the number of frames matters.
 * Calls that leave the modal, such as resuming or advancing a dialog, are observed through
 * counters in callbacks and replaced service functions. Several tests also confirm that the game's
 * key listener does not receive the Escape used by a modal.
 */
#include <gtest/gtest.h>

#include "TemplateFixture.h"
#include "engine/Label.h"
#include "game/menu/MenuController.h"
#include "game/modal/CanvasGroupFader.h"
#include "game/state/Tools.h"

namespace game {
namespace {

struct ModalKitTest : testing::TemplateFixture {};

TEST_F(ModalKitTest, AFadeOfNoTimeEndsInsideTheCallAndATimedOneAFrameAfterFullAlpha) {
  engine::Object& o = world.SceneRoot().AddChild("Content");
  auto& fader = o.Add<CanvasGroupFader>();
  Frames();
  int ended = 0;
  // A duration of zero must finish before FadeOut returns, so the counter and the alpha are
  // checked without running a frame.
  fader.FadeOut([&] { ++ended; }, 0);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(o.groupAlpha, 0);
  fader.FadeIn([&] { ++ended; });
  // The fade-out has already raised the counter to 1, so the loop runs until the fade-in makes it
  // 2. The limit of 100 frames turns a lost callback into a failed check instead of a hang.
  int frames = 0;
  while (ended == 1 && frames < 100) Frames(1, 0.05f), ++frames;
  EXPECT_EQ(frames, 6) << "five frames to reach full alpha, the callback on the next";
  EXPECT_EQ(o.groupAlpha, 1);
}

TEST_F(ModalKitTest, AYesNoWithoutCallbacksIsANoticeWithOneCentredButton) {
  auto& notice = Open<GenericUIModal>(GenericUIModal::kTemplate);
  // With both callbacks empty there is nothing to decide, so the negative button is hidden and the
  // remaining one moves to the single-button place.
  notice.Show("Title", "Body", "OK", "", {}, {});
  EXPECT_FALSE(notice.buttonNeg->ActiveSelf());
  EXPECT_EQ(notice.buttonPos->position.x, GenericUIModal::kSingleButtonX);
  EXPECT_NEAR(notice.buttonPos->WorldPosition().x, notice.Content()->WorldPosition().x - 24, 1) << "the sheet's middle";
  auto& question = Open<GenericUIModal>(GenericUIModal::kTemplate);
  // One non-empty callback is enough to make it a question, even when the positive one is empty.
  question.Show("Title", "Body", "Yes", "No", {}, [] {});
  EXPECT_TRUE(question.buttonNeg->ActiveSelf());
  EXPECT_EQ(question.title->Text(), "Title");
  EXPECT_EQ(question.butNegativeText->Text(), "No");
}

TEST_F(ModalKitTest, ANegativeCallbackKeepsTheModalOpenAndEscapeClosesItWithoutCallbacks) {
  auto& modal = Open<GenericUIModal>(GenericUIModal::kTemplate);
  int yes = 0, no = 0;
  modal.Show(
      "Hint", "Show a hint?", "Yes", "No", [&] { ++yes; }, [&] { ++no; });
  modal.OnClickNegative();
  EXPECT_EQ(no, 1);
  EXPECT_TRUE(GenericUIModal::Showing);
  Tap(engine::Key::Escape);
  EXPECT_FALSE(GenericUIModal::Showing);
  // The sum is still 1 from the earlier click on No, so Escape ran neither callback.
  EXPECT_EQ(yes + no, 1);
  EXPECT_EQ(listener->downs + listener->releases, 0) << "the game controller never sees that Escape";
  EXPECT_TRUE(Parameters::SHOWING_MODAL) << "raised through the fade-out";
  Frames(30);
  EXPECT_FALSE(Parameters::SHOWING_MODAL);
  EXPECT_FALSE(Exists("GenericUIModal"));
}

TEST_F(ModalKitTest, APictureModalAdvancesADialogOnlyWhenTheOverlayExists) {
  int clicks = 0;
  Services().dialogShowing = [] { return true; };
  Services().clickEmptyDialog = [&] { ++clicks; };
  auto& soon = Open<GenericModal>(GenericModal::kComingSoonTemplate);
  soon.Show();
  EXPECT_TRUE(Parameters::SHOWING_MODAL && GenericModal::Showing);
  EXPECT_EQ(soon.GetObject().order, GenericModal::SORTING_ORDER) << "above the overlay, below the pause";
  soon.Close();
  EXPECT_EQ(clicks, 0);
  // A showing dialog was not enough for the first modal to pass on its closing click. With the
  // overlay present as well, closing the second one does, which makes the count 1.
  Services().overlayExists = [] { return true; };
  auto& map = Open<GenericModal>(GenericModal::kComingSoonTemplate);
  map.Show();
  map.Close();
  EXPECT_EQ(clicks, 1);
  Frames(30);
  EXPECT_FALSE(Parameters::SHOWING_MODAL);
}

TEST_F(ModalKitTest, ThePauseRefusesToCloseWhileOpeningAndRunsItsCallbackInsideClose) {
  auto& pause = Open<PauseModal>(PauseModal::kTemplate);
  int resumed = 0;
  pause.Show([&] { ++resumed; });
  // Closing in the same frame as Show is ignored, and one frame later the same call works. Code
  // that opens and closes the pause without a frame between them would leave it open.
  pause.Close();
  EXPECT_TRUE(PauseModal::showing);
  Frames();
  pause.Close();
  EXPECT_EQ(resumed, 1);
  EXPECT_FALSE(PauseModal::showing || Parameters::SHOWING_MODAL);
  EXPECT_LT(pause.Content()->position.x, -500) << "the folder sits in the left half";
}

TEST_F(ModalKitTest, OptionsFromThePauseCloseItFirstThenOpenTheSimpleOptions) {
  auto& pause = Open<PauseModal>(PauseModal::kTemplate);
  std::vector<std::string> order;
  // The callback records whether the options already exist at the moment the pause closes, so the
  // recorded text proves the order of the two steps and the single entry proves that it ran once.
  pause.Show([&] { order.push_back(Exists("ConfigurationModal") ? "closed after options" : "closed"); });
  Frames();
  pause.ClickOptions();
  ASSERT_EQ(order, std::vector<std::string>{"closed"});
  auto* options = world.Find("ConfigurationModal")->Get<ConfigurationModal>();
  EXPECT_FALSE(options->avoidClose);
  EXPECT_TRUE(Parameters::SHOWING_MODAL && ConfigurationModal::Showing);
  EXPECT_FALSE(Parameters::FADING_MODAL);
}

TEST_F(ModalKitTest, LeavingFromThePauseCleansUpAndResetsTheDisassemblyAlarmOnly) {
  for (const char* mission : {"Disassembly", "Hotel"}) {
    Tools::SetPrefGlobalString("currentMission", mission);
    // The counter starts at 4 in both rounds, so the Disassembly round must show a real reset to 0
    // and the Hotel round an untouched 4.
    Tools::SetPrefInt("disassemblyAlarmCt", 4);
    int overlays = 0;
    Services().destroyOverlay = [&] { ++overlays; };
    // Raised by hand so that the later check proves MainMenu lowers it, rather than finding it
    // already down.
    AutoFade::FadingOut = true;
    auto& pause = Open<PauseModal>(PauseModal::kTemplate);
    pause.Show();
    Frames();
    pause.MainMenu();
    EXPECT_EQ(overlays, 1);
    EXPECT_FALSE(AutoFade::FadingOut);
    EXPECT_EQ(Tools::GetPrefInt("disassemblyAlarmCt"), std::string(mission) == "Disassembly" ? 0 : 4) << mission;
    ASSERT_TRUE(MenuController::instance());
    EXPECT_TRUE(MenuController::instance()->loadingContainer()->ActiveSelf());
    Frames();
    EXPECT_FALSE(Exists("PauseModal"));
    // Hides the loading screen again; otherwise the second round would find it active from the
    // first and prove nothing.
    MenuController::instance()->HideLoading();
  }
}

}  // namespace
}  // namespace game
