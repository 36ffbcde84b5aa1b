// What the advert service needs of the outside world: a consent service that asks the player whether adverts may
// be shown, and a mediation service that loads and shows them. The shipped game plugs in its own stand-in for both
// (StandInAdverts), which shows our commercials and sends nothing; a build for a store plugs in a real network's
// before the advert service starts.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class ConsentService {
 public:
  using Done = std::function<void(std::optional<std::string> error)>;
  virtual ~ConsentService() = default;
  virtual void RaiseEventsOnMainThread() {}
  // Updates what the player agreed to; users under the age of consent are not assumed.
  virtual void RequestConsentInfoUpdate(Done done) = 0;
  virtual void LoadAndShowConsentFormIfRequired(Done done) = 0;
  virtual bool CanRequestAds() const = 0;
};

// What a placement tells of itself; any of them may come from another thread.
struct AdNotices {
  std::function<void(std::optional<double> ecpm)> loaded;  // the winning advert's eCPM, when the result has one
  std::function<void(std::string error)> failedToLoad;
  std::function<void()> impression;
  std::function<void()> dismissed;
  std::function<void(std::string error)> failedToShow;
  std::function<void()> earnedReward;  // rewarded placements only
};

// One interstitial or rewarded placement; destroying it disposes of it.
class AdHandle {
 public:
  virtual ~AdHandle() = default;
  virtual void Load() = 0;
  virtual bool IsReady() const = 0;
  virtual void Show() = 0;
};

// The medium-rectangle banner, placed in density-independent points from the screen's top-left corner.
class AdBanner {
 public:
  virtual ~AdBanner() = default;
  virtual void Load() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void SetPosition(int x, int y) = 0;
};

struct MediationSettings {
  std::string appKey;
  bool testMode = false;
  bool verbose = false;
  std::string userId;
};

struct ScreenMetrics {
  float width = 1280, height = 720;  // pixels
  float dpi = 160;
};

class MediationService {
 public:
  virtual ~MediationService() = default;
  // Starts the service; started runs when it is up, whatever its result.
  virtual void Start(const MediationSettings& settings, std::function<void()> started) = 0;
  virtual void PauseGameWhileAdShows(bool pause) { (void)pause; }
  virtual std::unique_ptr<AdHandle> CreateInterstitial(std::string_view placement, AdNotices notices) = 0;
  virtual std::unique_ptr<AdHandle> CreateRewarded(std::string_view placement, AdNotices notices) = 0;
  virtual std::unique_ptr<AdBanner> CreateBanner(std::string_view placement, int x, int y) = 0;
  virtual int BannerWidth() const { return 300; }  // dp
  virtual int BannerHeight() const { return 250; }
  virtual ScreenMetrics Screen() const { return {}; }
};

}  // namespace game
