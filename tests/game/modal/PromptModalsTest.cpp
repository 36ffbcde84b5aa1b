/*
 * Opens the prompt modals from their baked templates, acts for the player by calling their
 * handlers or tapping Escape, and reads back which actions ran, which objects are left and how the
 * shared flags stand. A modal fades out over several frames, so the checks that it has gone come
 * after a run of frames. The fixture resets Parameters around each test, and a test that opens
 * several prompts closes one before it opens the next.
 */
#include <gtest/gtest.h>

#include "TemplateFixture.h"
#include "engine/Label.h"
#include "game/config/Parameters.h"
#include "game/modal/CoinsModal.h"
#include "game/modal/CollectableModal.h"
#include "game/modal/InterRewardedModal.h"
#include "game/modal/RateModal.h"
#include "game/state/Tools.h"

namespace game {
namespace {

// Inside namespace game the name testing means game::testing, the fixtures' own namespace, and not
// the one of GoogleTest.
struct PromptModalsTest : testing::TemplateFixture {
  void PressEscape() { Tap(engine::Key::Escape); }
  // 30 frames of 0.05 s make 1.5 s, long enough for a closing modal to fade out and be removed.
  void Settle() { Frames(30, 0.05f); }
};

TEST_F(PromptModalsTest, ACoinsNoticeHasOneCentredButtonAndAQuestionWaitsForItsNegativeAction) {
  auto& notice = Open<CoinsModal>(CoinsModal::kTemplate);
  // The empty label for the negative button is what makes this a notice: that button goes off and
  // the other moves to the single-button place.
  notice.Show("Title", "Body", "OK", "", {}, {});
  EXPECT_FALSE(notice.buttonNeg->ActiveSelf());
  EXPECT_EQ(notice.buttonPos->position.x, CoinsModal::kSingleButtonX);
  EXPECT_NEAR(notice.buttonPos->WorldPosition().x, notice.GetObject().FindDeep("Content")->WorldPosition().x - 24, 1)
      << "the sheet's middle";
  notice.OnClickPositive();
  Settle();
  EXPECT_FALSE(Exists("CoinsModal"));
  EXPECT_FALSE(Parameters::SHOWING_MODAL);

  int declined = 0;
  auto& question = Open<CoinsModal>(CoinsModal::kTemplate);
  question.Show(
      "Title", "Body", "Buy", "Keep", [] {}, [&] { ++declined; });
  question.OnClickNegative();
  Settle();
  EXPECT_EQ(declined, 1);
  EXPECT_TRUE(Exists("CoinsModal")) << "the negative action closes it if it wants";
  EXPECT_TRUE(CoinsModal::Showing);
}

TEST_F(PromptModalsTest, EscapeClosesEitherPromptAndTheFlagDropsOnceTheFadeHasEnded) {
  int rated = 0;
  Open<RateModal>(RateModal::kTemplate).Show([&] { ++rated; });
  EXPECT_TRUE(Parameters::SHOWING_MODAL);
  PressEscape();
  EXPECT_FALSE(RateModal::Showing);
  // The tap took two frames of 1/60 s, about 0.03 s, so RateModal::Showing has dropped while the
  // shared flag still waits for the fade.
  EXPECT_TRUE(Parameters::SHOWING_MODAL) << "still fading";
  Settle();
  EXPECT_FALSE(Parameters::SHOWING_MODAL);
  EXPECT_FALSE(Exists("RateModal"));
  EXPECT_EQ(rated, 0);

  Open<CoinsModal>(CoinsModal::kTemplate).Show("Title", "Body", {});
  PressEscape();
  Settle();
  EXPECT_FALSE(Exists("CoinsModal"));
}

TEST_F(PromptModalsTest, HoverLeavesTheLabelRedOnATransparentStamp) {
  auto& rate = Open<RateModal>(RateModal::kTemplate);
  rate.Show({});
  engine::Label* label = rate.GetObject().FindDeep("ButPositive")->GetInChildren<engine::Label>();
  ASSERT_TRUE(label);
  rate.ButtonPointerEnter(*label);
  EXPECT_EQ(label->style.color.a, 1);
  rate.ButtonPointerExit(*label);
  EXPECT_EQ(label->style.color, engine::Color::FromHex("#AE0103"));
}

TEST_F(PromptModalsTest, TheAdvertCountdownRunsOneActionOrNone) {
  struct Case {
    const char* how;
    float after;  // seconds before the player acts; negative: never
    bool escape;
    int positive, negative;
  };
  for (const Case& c :
       {Case{"waited out", -1, false, 1, 0}, Case{"declined", 1.5f, false, 0, 1}, Case{"escaped", 1.5f, true, 0, 0}}) {
    SCOPED_TRACE(c.how);
    int positive = 0, negative = 0;
    auto& modal = Open<InterRewardedModal>(InterRewardedModal::kTemplate);
    EXPECT_EQ(modal.time, 3);
    modal.Show([&] { ++positive; }, [&] { ++negative; });
    if (c.after >= 0) {
      // 1.5 / 0.05 gives 30 frames, so the player acts while the countdown from 3 is still
      // running.
      Frames(static_cast<int>(c.after / 0.05f), 0.05f);
      if (c.escape)
        PressEscape();
      else
        modal.OnClickNegative();
    }
    // Another 5 s: enough for the untouched countdown to end and the modal to fade. After an early
    // close the total is 6.5 s, so a countdown still running would show up as a positive action.
    Frames(100, 0.05f);
    EXPECT_EQ(positive, c.positive);
    EXPECT_EQ(negative, c.negative);
    EXPECT_FALSE(Exists("InterRewardedModal"));
    EXPECT_FALSE(Parameters::SHOWING_MODAL);
  }
}

TEST_F(PromptModalsTest, ViewMoreRemembersTheMissionAndLeavesForTheCollection) {
  // Set before the modal opens, since the click is expected to copy this mission into
  // SELECTED_MISSION.
  Tools::SetPrefGlobalString("currentMission", "Hotel");
  auto& found = Open<CollectableModal>(CollectableModal::kTemplate);
  found.Show("collectable_sorvinel_3");
  Frames(2);
  EXPECT_FALSE(found.itemImage->pictures.empty()) << "the picture from the collectibles' sheet";
  found.OnClickViewMore();
  Frames(10, 0.05f);
  EXPECT_TRUE(Parameters::BackToGame);
  EXPECT_EQ(Parameters::SELECTED_MISSION, "Hotel");
  EXPECT_FALSE(Parameters::SHOWING_MODAL);
  Parameters::Reset();
}

}  // namespace
}  // namespace game
