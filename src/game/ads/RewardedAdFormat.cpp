/*
 * Remembers an earned reward until the advert is dismissed, then posts both facts to the caller as
 * one result.
 */
#include "game/ads/RewardedAdFormat.h"

namespace game {

std::unique_ptr<AdHandle> RewardedAdFormat::Create(AdNotices notices) {
  return context_.mediation->CreateRewarded(_placementId, std::move(notices));
}

void RewardedAdFormat::ResetPending() {
  _onFinished = nullptr;
  _hasEarnedReward = false;
}

void RewardedAdFormat::Show(Finished onFinished, Earned onEarned) {
  _onFinished = std::move(onFinished);
  _onEarned = std::move(onEarned);
  if (handle_) handle_->Show();
}

void RewardedAdFormat::OnEarned() {
  // This callback runs inside the notice itself, ahead of the posted result.
  if (_onEarned) _onEarned(true);
  _hasEarnedReward = true;
}

void RewardedAdFormat::OnDismissed() {
  Finished done = std::move(_onFinished);
  _onFinished = nullptr;
  // Copied now, because the posted action runs later, when ResetPending may have cleared the flag.
  const bool earned = _hasEarnedReward;
  if (done) Post([done, earned] { done(true, earned); });
}

void RewardedAdFormat::OnShowFailed() {
  if (_onEarned) _onEarned(false);
  Finished done = std::move(_onFinished);
  _onFinished = nullptr;
  if (done) Post([done] { done(false, false); });
}

}  // namespace game
