// The advert service: it asks for the player's consent, starts the mediation service, keeps an interstitial and a
// rewarded advert loaded, shows the ready one with the best eCPM when the game asks, and hands the result back on
// the main thread. It also places the one banner that the pause, the exit question and the loader show. The shipped
// game plugs in our own commercials (StandInAdverts); without any mediation service nothing shows: an interstitial
// answers at once, a rewarded advert answers "not earned" at the next frame. Off a phone no interstitial shows.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "game/ads/AdServices.h"
#include "game/ads/InterstitialAdFormat.h"
#include "game/ads/MainThreadQueue.h"
#include "game/ads/RewardedAdFormat.h"

namespace engine {
class World;
}

namespace game {

class AdsManager : public engine::Component {
 public:
  using InterCallback = std::function<void(int result)>;  // 0 shown and dismissed, -1 not shown
  using RewardedCallback = std::function<void(bool earned)>;

  // Configuration of a store build; empty here.
  static constexpr std::string_view MEDIATION_APP_ID = "";
  static constexpr std::string_view MEDIATION_INTER_ID = "";
  static constexpr std::string_view MEDIATION_REWARDED_ID = "";
  static constexpr std::string_view MEDIATION_BANNER_ID = "";
  static constexpr int BASE_DPI = 160;

  // The services and the platform, set before the first instance starts.
  struct Platform {
    std::shared_ptr<ConsentService> consent;
    std::shared_ptr<MediationService> mediation;
    bool isMobile = false;  // a phone or tablet: only there do interstitials show
    bool inEditor = false;  // a development run: adverts answer at once, as if watched
    // The placements kept loaded, by id; the best ready one shows.
    std::vector<std::string> interstitialPlacements{std::string(MEDIATION_INTER_ID)};
    std::vector<std::string> rewardedPlacements{std::string(MEDIATION_REWARDED_ID)};
    // Waits off the main thread; a detached sleeping thread unless a test schedules it.
    std::function<void(double seconds, std::function<void()> then)> wait;
  };
  static void SetPlatform(Platform platform);

  AdsManager();
  ~AdsManager() override;
  static AdsManager& Instance(engine::World& world);
  static AdsManager& Instance();
  static AdsManager* Existing();

  void OnCreate() override;
  void OnFrame() override;

  void ShowInter(InterCallback callback);
  void ShowRewardedAd(RewardedCallback callback);
  void CreateBanner();
  void ShowBannerRight();
  void ShowBannerAndCenter();
  void HideBannerAndDecenter();
  void HideBanner();
  void DestroyBanner();
  void ShowBanner();
  void RequestAdsConsent() {}
  void Run() {}
  void LoadInter() {}
  void LoadBanner() {}
  bool IsRewardedReady() const;
  bool IsInterstitialReady() const;
  int PixelToDp(float pixels) const;

  // Where the banner goes, in dp.
  int CalculateHorizontalCenterForMREC() const;
  std::pair<int, int> RightPosition() const;
  std::pair<int, int> CenterPosition() const;

  bool adsInitialized = false;
  bool ShowingAd = false;
  bool testMediation = false;
  RewardedCallback rewardedCallback;
  MainThreadQueue& Queue() { return *queue_; }
  const std::vector<std::shared_ptr<InterstitialAdFormat>>& InterstitialAds() const { return _interstitialAds; }
  const std::vector<std::shared_ptr<RewardedAdFormat>>& RewardedAds() const { return _rewardedAds; }
  bool HasBanner() const { return bannerMediation != nullptr; }

 private:
  void Init();
  void OnConsentInfoUpdated(const std::optional<std::string>& consentError);
  void LoadMediationConfigAds();
  void ShowInterstitialMediation(std::function<void(bool shown)> onFinished);
  void ShowRewardedMediation(std::function<void(bool dismissed, bool earned)> onFinished);
  InterstitialAdFormat* SelectInterstitialAdWithMaxEcpm() const;
  RewardedAdFormat* SelectRewardedAdWithMaxEcpm() const;
  void CreateMediationBanner();
  void SetBannerToRight();
  void SetBannerToCenter();
  ScreenMetrics Screen() const;

  Platform platform_;
  std::shared_ptr<MainThreadQueue> queue_ = std::make_shared<MainThreadQueue>();
  std::vector<std::shared_ptr<RewardedAdFormat>> _rewardedAds;
  std::vector<std::shared_ptr<InterstitialAdFormat>> _interstitialAds;
  std::unique_ptr<AdBanner> bannerMediation;
  bool started_ = false;
};

}  // namespace game
