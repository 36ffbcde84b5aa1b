/*
 * Serves the mediation interface with commercials drawn by the game itself. Starting and loading
 * report success within the call, with no waiting. Showing opens a StandInAdvert, and its close
 * becomes the earned and dismissed notices that the placement listens for.
 */
#include "game/ads/StandInAdverts.h"

#include <memory>

#include "game/Game.h"
#include "game/ads/StandInAdvert.h"

namespace game {

namespace {

// One placement: always ready, and shown as our own commercial.
class StandInAd final : public AdHandle {
 public:
  StandInAd(bool rewarded, AdNotices notices)
      : rewarded_(rewarded), notices_(std::make_shared<AdNotices>(std::move(notices))) {}
  void Load() override {
    if (notices_->loaded) notices_->loaded(std::nullopt);
  }
  // Show draws into the current game's world, so nothing is ready without a game.
  bool IsReady() const override { return Game::Exists(); }
  void Show() override {
    // The notices outlive this handle, which the placement retires when it loads again after the show.
    const std::shared_ptr<AdNotices> notices = notices_;
    const bool rewarded = rewarded_;
    const auto closed = [notices, rewarded](bool watched) {
      // Earned must come before dismissed, because RewardedAdFormat reads its earned flag when the
      // dismissal arrives.
      if (rewarded && watched && notices->earnedReward) notices->earnedReward();
      if (notices->dismissed) notices->dismissed();
    };
    // A null advert never calls `closed`, so the failure has to be reported here or the placement
    // would hear nothing.
    if (StandInAdvert::Open(Game::Current().World(), rewarded_, closed)) {
      if (notices_->impression) notices_->impression();
    } else if (notices_->failedToShow) {
      notices_->failedToShow("the advert's template is missing");
    }
  }

 private:
  bool rewarded_;
  std::shared_ptr<AdNotices> notices_;
};

}  // namespace

void StandInAdverts::Start(const MediationSettings&, std::function<void()> started) {
  started();
}

std::unique_ptr<AdHandle> StandInAdverts::CreateInterstitial(std::string_view, AdNotices notices) {
  return std::make_unique<StandInAd>(false, std::move(notices));
}

std::unique_ptr<AdHandle> StandInAdverts::CreateRewarded(std::string_view, AdNotices notices) {
  return std::make_unique<StandInAd>(true, std::move(notices));
}

std::unique_ptr<AdBanner> StandInAdverts::CreateBanner(std::string_view, int, int) {
  return nullptr;
}

}  // namespace game
