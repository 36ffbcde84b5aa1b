// The advert network of a build without one: each interstitial and rewarded advert it shows is our own commercial
// (StandInAdvert) drawn in the game, so that the player meets the same flow a real network would drive, the offer,
// the advert with its count, then what it paid for. It asks no consent, loads nothing, sends nothing and has no
// banner.
#pragma once

#include <memory>
#include <string_view>

#include "game/ads/AdServices.h"

namespace game {

class StandInAdverts final : public ConsentService, public MediationService {
 public:
  void RequestConsentInfoUpdate(Done done) override { done(std::nullopt); }
  void LoadAndShowConsentFormIfRequired(Done done) override { done(std::nullopt); }
  bool CanRequestAds() const override { return true; }

  void Start(const MediationSettings& settings, std::function<void()> started) override;
  std::unique_ptr<AdHandle> CreateInterstitial(std::string_view placement, AdNotices notices) override;
  std::unique_ptr<AdHandle> CreateRewarded(std::string_view placement, AdNotices notices) override;
  std::unique_ptr<AdBanner> CreateBanner(std::string_view placement, int x, int y) override;
};

}  // namespace game
