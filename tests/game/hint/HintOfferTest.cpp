/*
 * Follows a hint from the choice of its key, through the yes-or-no offer and the advert, to the
 * pager that shows it. The hooks that would open the question and the advert are replaced by
 * lambdas, so a test answers them itself and counts how often it was asked. Progress, seen hints
 * and the pager-used flag are read back through Tools. Destroyed objects and an accepted offer
 * need further frames before their effect shows, hence the Frame and Run calls between steps.
 */
#include "game/hint/HintOffer.h"

#include <gtest/gtest.h>

#include "../support/GameFixture.h"
#include "game/Constants.h"
#include "game/controller/GameController.h"
#include "game/hint/Pager.h"
#include "game/state/Tools.h"

namespace game {
namespace {

// The order matters: the hint offered is the first key in this list that has no progress yet.
constexpr std::string_view kLabHints[]{"picked_item_MedicCoat", "picked_item_Pipet", "labRatTestedBottle4"};
constexpr std::string_view kConstructionHints[]{"picked_item_Cement", "picked_item_Bucket"};
const Mission kLab{.name = "Lab", .hints = kLabHints};
// With freeHints set, the pager opens without a question; kLab leaves it unset and so asks first.
const Mission kConstruction{.name = "Construction", .hints = kConstructionHints, .freeHints = true};

// A parent is an index into this same list: Body has parent 2, which is Content, and Content has
// parent 0, the root.
constexpr const char* kPagerTemplate = R"json({"name": "Prefabs/Pager", "kind": "template", "objects": [
  {"name": "PagerRoot", "components": ["Pager"]},
  {"name": "Panel", "parent": 0},
  {"name": "Content", "parent": 0},
  {"name": "Body", "parent": 2, "label": {"key": "", "box": [-200, -60, 200, 60], "font": "paper"}}
]})json";

class HintOfferTest : public test::GameFixture {
 protected:
  HintOfferTest() : GameFixture({&kLab, &kConstruction}) {}

  void SetUp() override {
    // The only text there is. The other hint keys have no entry, and the pager shows such a key
    // itself.
    Write("texts/en/localizedText_en.json",
          "{\"items\": [{\"key\": \"help_direct_lab_picked_item_Pipet\", \"value\": \"Take the pipet.\"}]}");
    Write("templates/Prefabs/Pager.json", kPagerTemplate);
    world().RegisterComponent("Pager", [] { return std::make_unique<Pager>(); });
    world().SceneRoot().AddChild("GameController").Add<GameController>();
    // Keeps the title and the yes action instead of drawing a modal, and returns an object that
    // Yes() later finds under OFFER_MODAL.
    dialogHooks().showYesNo = [this](YesNoQuestion question) {
      asked.push_back(question.title);
      answerYes = question.onYes;
      return &world().SceneRoot().AddChild("GenericUIModal");
    };
    dialogHooks().setShowingModal = [this](bool showing) { modalShowing = showing; };
    Frame();
    Play("Lab");
  }

  // Sets the saved mission and the live controller's copy together, so that code reading either
  // one sees the same mission.
  void Play(const std::string& mission) {
    Tools::SetPrefGlobalString(PREFS_CURRENT_MISSION, mission);
    GameController::instance()->currentMission = mission;
  }
  // Needs an open offer, since the found object is dereferenced. The offer goes before the answer
  // runs, as when a player's click closes it.
  void Yes() {
    world().Find(HintOffer::OFFER_MODAL)->Destroy();
    answerYes();
  }
  // Looks the pager up afresh on each call, so a test never holds on to one that has been
  // destroyed; null when none is open.
  Pager* OpenPager() {
    engine::Object* o = world().Find("Pager");
    return o ? o->Get<Pager>() : nullptr;
  }
  bool PagerUsed() { return Tools::GetPrefGlobalBool(PREFS_PAGER_USED); }

  std::vector<std::string> asked;
  std::function<void()> answerYes;
  bool modalShowing = false;
};

TEST_F(HintOfferTest, TheHintIsTheFirstUnearnedKeyAndTheHelpStringTellsTheState) {
  HintOffer lab("Lab");
  EXPECT_EQ(lab.GetPrefHelp(), "picked_item_MedicCoat");
  EXPECT_EQ(lab.GetHelpString(), "help_direct_lab");
  Tools::AddProgressPref("picked_item_MedicCoat", 1);
  // The third key is earned before the second, and the hint must still be the second: later
  // progress does not skip an earlier gap.
  Tools::AddProgressPref("labRatTestedBottle4", 1);
  EXPECT_EQ(lab.GetPrefHelp(), "picked_item_Pipet");
  Tools::AddProgressPref("picked_item_Pipet", 1);
  // With nothing left to hint at, the answer is the word "null" as a string, not an empty one.
  EXPECT_EQ(lab.GetPrefHelp(), "null");
  EXPECT_EQ(lab.GetHelpString(), "help_empty_1");
  Tools::SetPrefBool("success", true);
  EXPECT_EQ(lab.GetHelpString(), "help_put_back");
  Tools::AddProgressExtraPref("returned_item_Pipet", 1);
  EXPECT_EQ(lab.GetHelpString(), "help_empty");
  EXPECT_EQ(HintOffer("Atlantis").GetPrefHelp(), "null");
}

TEST_F(HintOfferTest, ConstructionAndSeenHintsOpenThePagerAtOnce) {
  Play("Construction");
  HintOffer().ShowAdsModal(false);
  ASSERT_TRUE(OpenPager());
  EXPECT_EQ(OpenPager()->currentKey, "help_direct_construction_picked_item_Cement");
  EXPECT_TRUE(modalShowing);
  EXPECT_TRUE(asked.empty());

  Play("Lab");
  // Marks the Lab hint as seen under its mission's name, so that it opens without a question, as
  // the free hints do.
  Tools::SetPrefBool("Lab", "help_direct_lab_picked_item_MedicCoat", true);
  HintOffer().ShowAdsModal(false);  // a second request closes the open pager
  // Half a second covers the fade, after which the pager is gone and the modal flag is down.
  Run(0.5);
  EXPECT_FALSE(OpenPager());
  EXPECT_FALSE(modalShowing);
  HintOffer().ShowAdsModal(false);
  EXPECT_TRUE(OpenPager());
  EXPECT_TRUE(asked.empty());
}

TEST_F(HintOfferTest, AnUnseenHintIsOfferedAndYesOpensThePagerAFrameOrTwoLater) {
  dialogHooks().showRewardedAd = [](std::function<void(bool)> done) { done(true); };
  Tools::AddProgressPref("picked_item_MedicCoat", 1);
  HintOffer().ShowAdsModal(true);
  ASSERT_EQ(asked, std::vector<std::string>{"watch_ad"});
  EXPECT_FALSE(OpenPager());
  Yes();
  // The yes alone opens nothing; the pager appears only in the frames that follow.
  EXPECT_FALSE(OpenPager());
  Frame();
  Frame();
  ASSERT_TRUE(OpenPager());
  EXPECT_EQ(OpenPager()->body->Text(), "TAKE THE PIPET.");
  EXPECT_TRUE(Tools::GetPrefBool("help_direct_lab_picked_item_Pipet"));
  EXPECT_TRUE(PagerUsed());
}

TEST_F(HintOfferTest, NoSecondOfferWhileOneThePauseOrTheOptionsAreOpen) {
  HintOffer().ShowAdsModal(false);
  // The first offer is still open, so this request must not ask again.
  HintOffer().ShowAdsModal(false);
  EXPECT_EQ(asked.size(), 1u);
  world().Find(HintOffer::OFFER_MODAL)->Destroy();
  Frame();
  for (const char* modal : {"PauseModal", "ConfigurationModal"}) {
    SCOPED_TRACE(modal);
    // A bare object with the modal's name is enough to hold the offer back, as it carries no
    // component.
    engine::Object& open = world().SceneRoot().AddChild(modal);
    HintOffer().ShowAdsModal(true);
    EXPECT_EQ(asked.size(), 1u);
    open.Destroy();
    Frame();
  }
  HintOffer().ShowAdsModal(false);
  EXPECT_EQ(asked.size(), 2u);
}

TEST_F(HintOfferTest, OnlyTheIconsGrantedRequestsMarkThePagerUsed) {
  // The no-hints achievement is lost by the pager icon alone: a hint read by the H key or the briefcase, or one
  // that came after an interstitial in place of a watched advert, leaves it within reach.
  struct Case {
    const char* how;
    bool seen, clicked, earned, used;
  };
  for (const Case c : {Case{"H key, seen hint", true, false, false, false},
                       Case{"H key, offered, advert watched", false, false, true, false},
                       Case{"icon, seen hint", true, true, false, true},
                       Case{"icon, offered, advert watched", false, true, true, true},
                       Case{"icon, offered, interstitial instead", false, true, false, false}}) {
    SCOPED_TRACE(c.how);
    // The flag and the seen mark are set anew in each round, because the rounds share one store
    // and an opened hint is marked as seen.
    Tools::SetPrefGlobalBool(PREFS_PAGER_USED, false);
    Tools::SetPrefBool("Lab", "help_direct_lab_picked_item_MedicCoat", c.seen);
    // The outcome is captured by value, so the hook does not depend on the loop variable.
    dialogHooks().showRewardedAd = [earned = c.earned](std::function<void(bool)> done) { done(earned); };
    HintOffer().ShowAdsModal(c.clicked);
    // A seen hint raises no question, so only the unseen cases have an offer to accept.
    if (!c.seen) Yes();
    Frame();
    Frame();
    ASSERT_TRUE(OpenPager());
    EXPECT_EQ(PagerUsed(), c.used);
    OpenPager()->Destroy();
    Frame();
  }
}

TEST_F(HintOfferTest, ATutorialPageStaysOpenAndThePauseKeepsThePagerAway) {
  Pager* page = world().Instantiate(Pager::TEMPLATE)->Get<Pager>();
  page->Show(true, "help_2");
  // Unlike an open hint, which a second request closes, a tutorial page must be the same object
  // after the request.
  HintOffer().ShowPager();
  Run(0.5);
  EXPECT_EQ(OpenPager(), page);
  page->Destroy();
  Frame();
  world().SceneRoot().AddChild("PauseModal");
  HintOffer().ShowPager();
  Frame();
  EXPECT_FALSE(OpenPager());
}

TEST_F(HintOfferTest, PagerShowsTheKeyItselfAndClosesOnceWithItsCallbackAfterTheFade) {
  Pager* pager = world().Instantiate(Pager::TEMPLATE)->Get<Pager>();
  int closed = 0;
  pager->Show(true, "no_such_text", [&] { ++closed; });
  EXPECT_EQ(pager->body->Text(), "NO_SUCH_TEXT");
  pager->Click();
  // The second click falls into the fade and must not queue the callback again: closed is 0 right
  // after the clicks, 1 after 0.3 seconds, and still 1 once the pager is gone.
  pager->Click();
  EXPECT_EQ(closed, 0);
  Run(0.3);
  EXPECT_EQ(closed, 1);
  Run(0.2);
  EXPECT_FALSE(OpenPager());
  EXPECT_EQ(closed, 1);

  pager = world().Instantiate(Pager::TEMPLATE)->Get<Pager>();
  pager->Show(true, true, "ready text", [&] { ++closed; });
  // No frame runs before the check, so this way of closing calls back at once, taking closed from
  // 1 to 2.
  pager->CloseToBriefcase();
  EXPECT_EQ(closed, 2);
}

// Each page is typed; a click on a page being typed shows it whole, the next one types the next page.
TEST_F(HintOfferTest, TheTutorialPagerStepsThroughItsPagesAndTheLastOnesClose) {
  Tools::SetPrefInt("constructionHelpPos", 1);
  Pager* pager = world().Instantiate(Pager::TEMPLATE)->Get<Pager>();
  pager->Show(false, "help_1");
  pager->Click();
  EXPECT_EQ(pager->currentKey, "help_2");
  EXPECT_EQ(Tools::GetPrefInt("constructionHelpPos"), 2);
  // Steps of a sixtieth of a second, short enough to catch the page half typed.
  const auto step = [this] { world().Frame(1.0 / 60, {}); };
  step();
  const size_t typed = pager->body->Text().size();
  step();
  EXPECT_GT(pager->body->Text().size(), typed) << "typed, not set at once";
  pager->Click();
  EXPECT_EQ(pager->currentKey, "help_2") << "the click shows the page whole";
  const std::string whole = pager->body->Text();
  // If the typing went on after the click, these ten steps would change the text.
  for (int i = 0; i < 10; ++i) step();
  EXPECT_EQ(pager->body->Text(), whole) << "and the typing stops there";
  pager->Click();
  EXPECT_EQ(pager->currentKey, "help_3");
  // Lets the third page finish typing; otherwise the next click would only show it whole instead
  // of closing the pager.
  for (int i = 0; i < 60; ++i) Frame();
  pager->Click();  // the third page is the last of this run
  EXPECT_TRUE(pager->closing);
  // The saved position is one past the last page shown: it went from 1 to 2 at the first click and
  // stands at 4 after page 3.
  EXPECT_EQ(Tools::GetPrefInt("constructionHelpPos"), 4);
}

TEST(PagerText, UpperCaseOfTheGamesScripts) {
  EXPECT_EQ(ToUpperText("use the key, café"), "USE THE KEY, CAFÉ");
  // The letter ё lies outside the run from а to я in Unicode and has a different distance to its
  // capital, so it needs its own check.
  EXPECT_EQ(ToUpperText("ключ ёлки"), "КЛЮЧ ЁЛКИ");
  // Characters without case must come through unchanged.
  EXPECT_EQ(ToUpperText("鍵を使う"), "鍵を使う");
}

}  // namespace
}  // namespace game
