/*
 * Holds the caller's callback while the advert is up and posts it once, with true after a
 * dismissal and false after a failed show.
 */
#include "game/ads/InterstitialAdFormat.h"

namespace game {

std::unique_ptr<AdHandle> InterstitialAdFormat::Create(AdNotices notices) {
  return context_.mediation->CreateInterstitial(_placementId, std::move(notices));
}

void InterstitialAdFormat::Show(Finished onFinished) {
  _onFinished = std::move(onFinished);
  if (handle_) handle_->Show();
}

void InterstitialAdFormat::OnDismissed() {
  // Emptying the member first means a second notice finds nothing to call.
  Finished done = std::move(_onFinished);
  _onFinished = nullptr;
  if (done) Post([done] { done(true); });
}

void InterstitialAdFormat::OnShowFailed() {
  Finished done = std::move(_onFinished);
  _onFinished = nullptr;
  if (done) Post([done] { done(false); });
}

}  // namespace game
