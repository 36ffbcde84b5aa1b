// The interstitial placement: a full-screen advert between two scenes. Its result tells only whether it showed.
#pragma once

#include "game/ads/AdFormat.h"

namespace game {

class InterstitialAdFormat final : public AdFormat {
 public:
  using Finished = std::function<void(bool shown)>;
  using AdFormat::AdFormat;

  // Shows the loaded advert; onFinished arrives through the main-thread queue.
  void Show(Finished onFinished);

 private:
  std::unique_ptr<AdHandle> Create(AdNotices notices) override;
  void ResetPending() override { _onFinished = nullptr; }
  void OnDismissed() override;
  void OnShowFailed() override;

  Finished _onFinished;
};

}  // namespace game
