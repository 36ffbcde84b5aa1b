// The stand-in advert network, through the advert service as the game uses it: a rewarded advert is our commercial,
// counted down and paid once it ran to its end; put away early it pays nothing; either way nothing stays behind.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "../modal/ServicesFixture.h"
#include "game/ads/AdsManager.h"
#include "game/ads/StandInAdvert.h"
#include "game/ads/StandInAdverts.h"
#include "game/config/Parameters.h"

namespace game {
namespace {

struct StandInAdvertsTest : testing::ServicesFixture {
  StandInAdvertsTest() : ServicesFixture({.content = LOOSE_ENDS_CONTENT}) {
    auto adverts = std::make_shared<StandInAdverts>();
    AdsManager::SetPlatform({.consent = adverts, .mediation = adverts});
    ads = &AdsManager::Instance(world);
  }
  StandInAdvert* Advert() const {
    engine::Object* shown = world.Find("StandInAdvert");
    return shown ? shown->Get<StandInAdvert>() : nullptr;
  }
  AdsManager* ads = nullptr;
};

TEST_F(StandInAdvertsTest, ARewardedAdvertCountsDownPaysAtItsEndAndGoesWhenPutAway) {
  std::optional<bool> earned;
  ads->ShowRewardedAd([&](bool e) { earned = e; });
  ASSERT_NE(Advert(), nullptr);
  EXPECT_TRUE(Parameters::SHOWING_MODAL);
  Frames(30);
  EXPECT_NEAR(Advert()->GetObject().Find("Panel/Backdrop")->alpha, 0.7f, 0.01f) << "the room is dimmed";
  EXPECT_EQ(Advert()->left, StandInAdvert::REWARDED_SECONDS);
  Frames(60 * StandInAdvert::REWARDED_SECONDS);
  EXPECT_FALSE(Advert()->CountingDown());
  EXPECT_FALSE(earned) << "paid when put away, not before";
  Advert()->Close();
  Frames(30);
  EXPECT_EQ(earned, true);
  EXPECT_EQ(Advert(), nullptr);
  EXPECT_FALSE(Parameters::SHOWING_MODAL);
}

TEST_F(StandInAdvertsTest, PutAwayEarlyOrByEscapeItPaysNothing) {
  std::optional<bool> earned;
  ads->ShowRewardedAd([&](bool e) { earned = e; });
  Frames(60);
  Tap(engine::Key::Escape);
  Frames(30);
  EXPECT_EQ(earned, false);
  EXPECT_EQ(Advert(), nullptr);
  // A desktop shows no interstitial: it answers at once, as if one had been watched.
  std::optional<int> result;
  ads->ShowInter([&](int r) { result = r; });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(Advert(), nullptr);
}

}  // namespace
}  // namespace game
