/*
 * Runs the life of one placement: Load makes a handle and wires its notices, and those lead back
 * to Load after a show or to RetryLoad after a failure. The notices hold weak pointers, so a late
 * one cannot keep a dropped placement alive or touch it.
 */
#include "game/ads/AdFormat.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

namespace game {

// Counts from zero: 0 gives 2 seconds, 1 gives 4, 5 gives 64, and from there the cap of 6 on the
// exponent holds it at 64.
double AdFormat::RetryDelay(int failures) {
  return std::pow(2.0, std::min(6, failures + 1));
}

void AdFormat::Post(std::function<void()> action) const {
  if (context_.queue) context_.queue->Post(std::move(action));
}

void AdFormat::Load() {
  if (!context_.mediation) return;
  // The old handle may be the one whose notice runs now: it is disposed of at the next load.
  retired_ = std::move(handle_);
  Ecpm = 0;
  ResetPending();
  const std::weak_ptr<AdFormat> weak = weak_from_this();
  AdNotices notices;
  notices.loaded = [weak](std::optional<double> ecpm) {
    if (auto self = weak.lock()) {
      if (ecpm) self->Ecpm = *ecpm;
      self->_retryAttempt = 0;
    }
  };
  notices.failedToLoad = [weak](const std::string& error) {
    spdlog::info("An advert of {} did not load: {}", weak.lock() ? weak.lock()->_placementId : "", error);
    if (auto self = weak.lock()) self->RetryLoad();
  };
  notices.impression = [] {};
  notices.dismissed = [weak] {
    if (auto self = weak.lock()) {
      self->OnDismissed();
      self->Load();
    }
  };
  notices.failedToShow = [weak](const std::string& error) {
    spdlog::info("An advert could not show: {}", error);
    if (auto self = weak.lock()) {
      self->OnShowFailed();
      self->Load();
    }
  };
  notices.earnedReward = [weak] {
    if (auto self = weak.lock()) self->OnEarned();
  };
  handle_ = Create(std::move(notices));
  if (handle_) handle_->Load();
}

void AdFormat::RetryLoad() {
  // fetch_add returns the old count, so the first failure waits 2 seconds; a successful load sets
  // it back to 0.
  const int n = _retryAttempt.fetch_add(1);
  const double delay = RetryDelay(n);
  const std::weak_ptr<AdFormat> weak = weak_from_this();
  const std::weak_ptr<MainThreadQueue> queue = context_.queue;
  // The wait ends off the main thread, so the new load goes through the queue.
  auto then = [weak, queue] {
    if (auto q = queue.lock())
      q->Post([weak] {
        if (auto self = weak.lock()) self->Load();
      });
  };
  if (context_.wait) context_.wait(delay, std::move(then));
}

}  // namespace game
