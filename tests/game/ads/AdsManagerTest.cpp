/*
 * Drives AdsManager through scripted consent, mediation and waiting, so no advert, network or
 * clock is involved. The fakes write what the manager asks into one shared Script, and the tests
 * answer by sending a placement's notices or by running a stored wait. Most answers come through
 * the main thread's queue, so a test checks that nothing has arrived yet, calls Frames and then
 * checks the answer. Results start at 99, a value the manager is not expected to give, to tell "no
 * answer yet" from 0 and -1.
 */
#include <gtest/gtest.h>

#include <map>

#include "../modal/ServicesFixture.h"
#include "game/ads/AdsManager.h"
#include "game/state/Tools.h"

namespace game {
namespace {

// Consent and mediation as a test scripts them: every placement and banner is kept so the test can send its
// notices, and every wait of the retries is written down instead of slept.
struct Script {
  // Empty means that the step succeeded. Set these before StartAds, because consent is answered
  // while the ads start.
  std::optional<std::string> consentError, formError;
  bool canRequestAds = true;
  bool started = false;
  // One advert slot as both sides see it: the manager's handle counts loads and shows here, and
  // the test sends the notices.
  struct Placement {
    std::string id;
    AdNotices notices;
    // Set by Loaded in the fixture, and cleared by every load and show, so an advert can be shown
    // once per load.
    bool ready = false;
    int loads = 0, shows = 0;
  };
  // Held by shared pointer, so a reference a test takes to a placement stays valid when the list
  // grows.
  std::vector<std::shared_ptr<Placement>> interstitials, rewarded;
  int banners = 0;
  ScreenMetrics screen;
  // The two lists run in step: waits[i] is the delay asked for with waiting[i]. Nothing is removed
  // from them, so back() is the newest.
  std::vector<double> waits;
  std::vector<std::function<void()>> waiting;
};

// Answers inside the request itself, with no queue between, so the outcome of consent is settled
// without running a frame.
class ScriptedConsent final : public ConsentService {
 public:
  explicit ScriptedConsent(Script& s) : s_(s) {}
  void RequestConsentInfoUpdate(Done done) override { done(s_.consentError); }
  void LoadAndShowConsentFormIfRequired(Done done) override { done(s_.formError); }
  bool CanRequestAds() const override { return s_.canRequestAds; }

 private:
  Script& s_;
};

// What the manager holds for an advert. Loading sends no notice by itself; the test decides
// whether that load succeeds or fails.
class ScriptedHandle final : public AdHandle {
 public:
  explicit ScriptedHandle(std::shared_ptr<Script::Placement> p) : p_(std::move(p)) {}
  void Load() override { ++p_->loads, p_->ready = false; }
  bool IsReady() const override { return p_->ready; }
  void Show() override { ++p_->shows, p_->ready = false; }

 private:
  std::shared_ptr<Script::Placement> p_;
};

// Does nothing, as the tests look only at how many banners were created and at the computed
// places.
class ScriptedBanner final : public AdBanner {
 public:
  void Load() override {}
  void Show() override {}
  void Hide() override {}
  void SetPosition(int, int) override {}
};

class ScriptedMediation final : public MediationService {
 public:
  explicit ScriptedMediation(Script& s) : s_(s) {}
  void Start(const MediationSettings&, std::function<void()> started) override {
    s_.started = true;
    // Reports the start before returning, so the manager's set-up runs within this call.
    started();
  }
  std::unique_ptr<AdHandle> CreateInterstitial(std::string_view id, AdNotices notices) override {
    return Make(s_.interstitials, id, std::move(notices));
  }
  std::unique_ptr<AdHandle> CreateRewarded(std::string_view id, AdNotices notices) override {
    return Make(s_.rewarded, id, std::move(notices));
  }
  std::unique_ptr<AdBanner> CreateBanner(std::string_view, int, int) override {
    ++s_.banners;
    return std::make_unique<ScriptedBanner>();
  }
  ScreenMetrics Screen() const override { return s_.screen; }

 private:
  // A placement's record lives on across its reloads; the newest notices replace the old.
  std::unique_ptr<AdHandle> Make(std::vector<std::shared_ptr<Script::Placement>>& list, std::string_view id,
                                 AdNotices notices) {
    // Looked up by id: creating the same placement again keeps its counts and the references tests
    // hold to it.
    auto it = std::ranges::find_if(list, [&](const auto& p) { return p->id == id; });
    if (it == list.end()) it = list.insert(list.end(), std::make_shared<Script::Placement>());
    (*it)->id = std::string(id);
    (*it)->notices = std::move(notices);
    return std::make_unique<ScriptedHandle>(*it);
  }
  Script& s_;
};

struct AdsTest : testing::ServicesFixture {
  Script script;
  // Installs the scripted platform and then fetches the manager. Anything in the script that
  // consent should see has to be set before this call.
  void StartAds(std::vector<std::string> inter = {"inter"}, bool mobile = true) {
    AdsManager::Platform p;
    p.consent = std::make_shared<ScriptedConsent>(script);
    p.mediation = std::make_shared<ScriptedMediation>(script);
    p.isMobile = mobile;
    p.interstitialPlacements = std::move(inter);
    p.rewardedPlacements = {"rewarded"};
    // Keeps the continuation instead of sleeping; a test ends the wait by calling it.
    p.wait = [this](double seconds, std::function<void()> then) {
      script.waits.push_back(seconds);
      script.waiting.push_back(std::move(then));
    };
    AdsManager::SetPlatform(std::move(p));
    ads = &AdsManager::Instance(world);
  }
  static void Loaded(Script::Placement& p, double ecpm) {
    // Ready is set before the notice goes out, so a handler that asks the handle at once gets the
    // right answer.
    p.ready = true;
    p.notices.loaded(ecpm);
  }
  AdsManager* ads = nullptr;
};

TEST_F(AdsTest, WithoutAProviderNothingShowsAndInterstitialsAnswerInsideTheCall) {
  AdsManager& shipped = AdsManager::Instance(world);
  int inter = 99;
  // No StartAds here, so no platform was set. This answer is 0 and immediate, unlike the queued -1
  // that comes when a provider exists but has nothing to show.
  shipped.ShowInter([&](int r) { inter = r; });
  EXPECT_EQ(inter, 0);
  std::optional<bool> earned;
  shipped.ShowRewardedAd([&](bool e) { earned = e; });
  EXPECT_FALSE(earned) << "the rewarded answer comes from the queue";
  EXPECT_TRUE(shipped.ShowingAd);
  Frames();
  EXPECT_EQ(earned, false);
  EXPECT_FALSE(shipped.ShowingAd);
  shipped.ShowBannerRight();
  EXPECT_FALSE(shipped.HasBanner());
}

TEST_F(AdsTest, RefusedOrFailedConsentMeansNoAdvertsAndNotShownAnswers) {
  script.consentError = "offline";
  StartAds();
  EXPECT_FALSE(script.started);
  int result = 99;
  ads->ShowInter([&](int r) { result = r; });
  EXPECT_EQ(result, 99) << "never inside the request";
  Frames();
  EXPECT_EQ(result, -1);
}

TEST_F(AdsTest, ConsentThatAllowsAdvertsStartsTheServiceWithAUserIdInTheCurrentMission) {
  // The id is saved under the current mission, so Hotel gets it and Construction must stay empty.
  Tools::SetPrefGlobalString("currentMission", "Hotel");
  StartAds();
  ASSERT_TRUE(script.started);
  EXPECT_TRUE(ads->adsInitialized);
  const std::string id = Tools::GetPrefString("Hotel", "uuid", "");
  // A UUID in text form has 32 hex digits and 4 hyphens, the first of them at index 8.
  EXPECT_EQ(id.size(), 36u);
  EXPECT_EQ(id[8], '-');
  EXPECT_EQ(Tools::GetPrefString("Construction", "uuid", ""), "");
  EXPECT_EQ(script.banners, 0) << "the banner is created at the queue's next turn";
  Frames();
  EXPECT_EQ(script.banners, 1);
}

TEST_F(AdsTest, FailedLoadsWaitLongerEachTimeUpToAMinuteAndASuccessStartsOver) {
  StartAds();
  Script::Placement& inter = *script.interstitials.front();
  // Eight failures, two more than it takes to reach the longest wait: the delay doubles from 2 to
  // 64 at the sixth and then stays there.
  for (int i = 0; i < 8; ++i) {
    inter.notices.failedToLoad("no fill");
    script.waiting.back()();  // the wait is over: the reload is handed to the main thread
    Frames();
  }
  EXPECT_EQ(script.waits, (std::vector<double>{2, 4, 8, 16, 32, 64, 64, 64}));
  // The first load at the start plus one for each of the eight waits.
  EXPECT_EQ(inter.loads, 9);
  // A success resets the doubling, so the next failure waits 2 s again and not 64.
  Loaded(inter, 1);
  inter.notices.failedToLoad("no fill");
  EXPECT_EQ(script.waits.back(), 2);
}

TEST_F(AdsTest, ADismissedInterstitialAnswersZeroAndLoadsAnotherAtOnce) {
  StartAds();
  Script::Placement& inter = *script.interstitials.front();
  Loaded(inter, 2.5);
  int result = 99;
  ads->ShowInter([&](int r) { result = r; });
  EXPECT_EQ(inter.shows, 1);
  EXPECT_TRUE(ads->ShowingAd);
  inter.notices.dismissed();
  // Checked before Frames: the reload happens inside the notice, while the caller's answer still
  // waits in the queue.
  EXPECT_EQ(inter.loads, 2);
  // The price belonged to the advert just shown and is cleared until the new load reports its own.
  EXPECT_EQ(ads->InterstitialAds().front()->Ecpm, 0);
  EXPECT_EQ(result, 99);
  Frames();
  EXPECT_EQ(result, 0);
  EXPECT_FALSE(ads->ShowingAd);
}

TEST_F(AdsTest, WithNothingReadyTheAnswerComesAfterTheCallReturns) {
  StartAds();
  int result = 99;
  ads->ShowInter([&](int r) { result = r; });
  EXPECT_EQ(result, 99);
  Frames();
  EXPECT_EQ(result, -1);
}

TEST_F(AdsTest, ARewardedAdvertAnswersWhetherTheRewardCameBeforeItClosed) {
  StartAds();
  Script::Placement& rewarded = *script.rewarded.front();
  std::vector<bool> answers;
  for (const bool watched : {false, true}) {
    // Needed in each round, because the show before it used up the placement's readiness.
    Loaded(rewarded, 1);
    ads->ShowRewardedAd([&](bool earned) { answers.push_back(earned); });
    if (watched) rewarded.notices.earnedReward();
    rewarded.notices.dismissed();
    Frames();
  }
  EXPECT_EQ(answers, (std::vector<bool>{false, true}));
  // The reload cleared the earned flag.
  Loaded(rewarded, 1);
  // The round before ended with a reward, so a flag left standing would turn this answer into
  // true.
  ads->ShowRewardedAd([&](bool earned) { answers.push_back(earned); });
  rewarded.notices.failedToShow("gone");
  Frames();
  EXPECT_EQ(answers.back(), false);
}

TEST_F(AdsTest, TheReadyAdvertWithTheBestEcpmShowsAndTheFirstWinsATie) {
  StartAds({"low", "high"});
  Script::Placement& low = *script.interstitials[0];
  Script::Placement& high = *script.interstitials[1];
  Loaded(low, 1.2);
  Loaded(high, 3.4);
  ads->ShowInter([](int) {});
  EXPECT_EQ(high.shows, 1);
  EXPECT_EQ(low.shows, 0);
  high.notices.dismissed();
  // Now both stand at 1.2. The low placement was never shown and is still ready, and it wins as
  // the first in the list.
  Loaded(high, 1.2);
  ads->ShowInter([](int) {});
  EXPECT_EQ(low.shows, 1);
}

TEST_F(AdsTest, OffAPhoneInterstitialsAnswerAtOnceWithoutShowing) {
  StartAds({"inter"}, false);
  // Loaded on purpose: with an advert ready, only the platform not being mobile can explain that
  // none is shown.
  Loaded(*script.interstitials.front(), 1);
  int result = 99;
  ads->ShowInter([&](int r) { result = r; });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(script.interstitials.front()->shows, 0);
}

// Banner places in dp: a 1280 x 720 screen at 320 dpi is 640 x 360 dp; a screen that reports no density is taken at
// the base one instead of throwing the banner off to infinity.
TEST_F(AdsTest, TheBannerPlacesFollowTheScreensDensity) {
  StartAds();
  struct Case {
    float dpi;
    int mrecX;
    std::pair<int, int> right, center;
  };
  // Each place is worked out from half the screen in dp. At 320 dpi that is 320 x 180, so the
  // right place is (320, 55) and the centre (170, 25); at 160 dpi it is 640 x 360, giving (640,
  // 235) and (490, 205). A density of 0 must give the same as 160.
  for (const Case& c : {Case{320, 320 - 150, {320, 180 - 125}, {320 - 150, 180 - 125 - 30}},
                        {160, 640 - 150, {640, 360 - 125}, {640 - 150, 360 - 125 - 30}},
                        {0, 640 - 150, {640, 360 - 125}, {640 - 150, 360 - 125 - 30}}}) {
    // Changed after the ads have started, so the manager has to ask for the screen at each call
    // and not keep an earlier size.
    script.screen = {1280, 720, c.dpi};
    EXPECT_EQ(ads->CalculateHorizontalCenterForMREC(), c.mrecX) << c.dpi;
    EXPECT_EQ(ads->RightPosition(), c.right) << c.dpi;
    EXPECT_EQ(ads->CenterPosition(), c.center) << c.dpi;
    EXPECT_EQ(ads->PixelToDp(320), static_cast<int>(320 * 160 / (c.dpi > 0 ? c.dpi : 160))) << c.dpi;
  }
}

}  // namespace
}  // namespace game
