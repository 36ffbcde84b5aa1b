// One advert placement kept loaded: it loads again at once after every show and, after a failed load, waits
// 2, 4, 8 ... up to 64 seconds before the next try. The interstitial and rewarded placements build on it.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "game/ads/AdServices.h"
#include "game/ads/MainThreadQueue.h"

namespace game {

struct AdContext {
  MediationService* mediation = nullptr;
  std::shared_ptr<MainThreadQueue> queue;
  // Waits the seconds off the main thread, then runs the action (which hands its work to the queue).
  std::function<void(double seconds, std::function<void()> then)> wait;
};

class AdFormat : public std::enable_shared_from_this<AdFormat> {
 public:
  static inline bool IsDebug = false;

  AdFormat(std::string placementId, AdContext context)
      : _placementId(std::move(placementId)), context_(std::move(context)) {}
  virtual ~AdFormat() = default;

  void Load();
  void RetryLoad();
  bool IsReady() const { return handle_ && handle_->IsReady(); }
  // The delay before the next try after n failed loads in a row.
  static double RetryDelay(int failures);

  const std::string _placementId;
  double Ecpm = 0;
  std::atomic<int> _retryAttempt = 0;

 protected:
  virtual std::unique_ptr<AdHandle> Create(AdNotices notices) = 0;
  virtual void ResetPending() = 0;
  virtual void OnDismissed() = 0;
  virtual void OnShowFailed() = 0;
  virtual void OnEarned() {}
  void Post(std::function<void()> action) const;

  AdContext context_;
  std::unique_ptr<AdHandle> handle_;
  std::unique_ptr<AdHandle> retired_;
};

}  // namespace game
