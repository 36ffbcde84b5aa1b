// The rewarded placement: an advert the player chooses to watch for a hint. Its result tells whether it was
// dismissed and whether the reward was earned before that.
#pragma once

#include "game/ads/AdFormat.h"

namespace game {

class RewardedAdFormat final : public AdFormat {
 public:
  using Finished = std::function<void(bool dismissed, bool earned)>;
  using Earned = std::function<void(bool earned)>;
  using AdFormat::AdFormat;

  void Show(Finished onFinished, Earned onEarned);
  bool HasEarnedReward() const { return _hasEarnedReward; }

 private:
  std::unique_ptr<AdHandle> Create(AdNotices notices) override;
  void ResetPending() override;
  void OnDismissed() override;
  void OnShowFailed() override;
  void OnEarned() override;

  Finished _onFinished;
  Earned _onEarned;
  bool _hasEarnedReward = false;
};

}  // namespace game
