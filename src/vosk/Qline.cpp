/*
 * Keeps one lazily made timer service behind static calls, and its owner drives it by calling
 * Frame with the time passed. A timer lives in one map by start order, a second map leads from its
 * index to that order, and a third from a key to its index. Frame fires due timers, then actions
 * drained a frame earlier, then steps routines, and drains the locked queues last. Callbacks may
 * start, stop or clear timers, so Frame holds no iterator across a call.
 */
#include "vosk/Qline.h"

#include <algorithm>

#include "vosk/Log.h"

namespace vosk {

namespace {
std::unique_ptr<Qline>& Shared() {
  static std::unique_ptr<Qline> shared;
  return shared;
}
// While true, Instance gives null, so the static calls do nothing and those that return an index
// give 0.
bool quitting = false;
}  // namespace

Qline* Qline::Instance() {
  if (quitting) return nullptr;
  auto& shared = Shared();
  if (!shared) shared = std::make_unique<Qline>();
  return shared.get();
}

void Qline::DestroyInstance() {
  // Goes through Shared, not Instance, so ending a service that was never made does not make one.
  if (auto& shared = Shared()) shared->_Clear();
  Shared().reset();
}

void Qline::SetQuitting(bool value) {
  quitting = value;
}

int Qline::SetTimeOut(Action action, double seconds) {
  Qline* q = Instance();
  return q ? q->_SetTimeOut(std::move(action), seconds, ++q->stoCount_) : 0;
}

int Qline::SetInterval(Tick action, double seconds) {
  Qline* q = Instance();
  return q ? q->_SetInterval(std::move(action), seconds, ++q->stoCount_) : 0;
}

int Qline::SetTimeOutOnce(const std::string& key, Action action, double seconds) {
  Qline* q = Instance();
  if (!q) return 0;
  // Stops the key's earlier timer first, so two calls within the delay fire once, timed from the
  // second.
  SetTimeOutStop(key);
  const int index = q->_SetTimeOut(std::move(action), seconds, ++q->stoCount_);
  q->keySto_[key] = index;
  return index;
}

void Qline::SetTimeOutStop(int index) {
  Qline* q = Instance();
  if (!q) return;
  const auto it = q->sto_.find(index);
  if (it == q->sto_.end()) return;
  q->timers_.erase(it->second);
  q->sto_.erase(it);
}

void Qline::SetTimeOutStop(const std::string& key) {
  Qline* q = Instance();
  if (!q) return;
  const auto it = q->keySto_.find(key);
  if (it == q->keySto_.end()) return;
  SetTimeOutStop(it->second);
  q->keySto_.erase(it);
}

void Qline::SetTimeOutStop(const std::vector<std::string>& keys) {
  for (const std::string& key : keys) SetTimeOutStop(key);
}

bool Qline::SetTimeOutExists(const std::string& key) {
  Qline* q = Instance();
  return q && q->keySto_.contains(key);
}

void Qline::Clear() {
  if (Qline* q = Instance()) q->_Clear();
}

void Qline::Enqueue(Action action) {
  Qline* q = Instance();
  if (!q) return;
  std::lock_guard lock(q->queueLock_);
  q->executionQueue_.push_back(std::move(action));
}

void Qline::Enqueue(engine::Routine routine) {
  Qline* q = Instance();
  if (!q) return;
  std::lock_guard lock(q->queueLock_);
  q->routineQueue_.push_back(std::make_shared<engine::Routine>(std::move(routine)));
}

int Qline::_SetTimeOut(Action action, double seconds, int index) {
  // A negative delay counts as 0. At time 5, a delay of 2 falls due at 7.
  timers_[++started_] = Timer{now_ + std::max(0.0, seconds), index, std::move(action)};
  sto_[index] = started_;
  return index;
}

int Qline::_SetInterval(Tick action, double seconds, int index) {
  // Each firing re-arms first, so that stopping the index from inside the action ends the interval.
  auto rearm = std::make_shared<std::function<void()>>();
  *rearm = [this, action, seconds, index, weak = std::weak_ptr(rearm)] {
    // The closure holds itself weakly, since a strong pointer would be a cycle that never frees;
    // the pending timer holds the strong one. The next due time counts from now, not from the
    // missed one: an interval of 1 fired at 1.4 is next due at 2.4, with no catching up.
    if (auto self = weak.lock()) _SetTimeOut([self] { (*self)(); }, seconds, index);
    action(index);
  };
  return _SetTimeOut([rearm] { (*rearm)(); }, seconds, index);
}

// Leaves the two locked queues, the clock and both counters alone: work not yet drained still
// runs, and later indices go on from the last one.
void Qline::_Clear() {
  timers_.clear();
  sto_.clear();
  keySto_.clear();
  nextFrame_.clear();
  routines_.clear();
  ++clears_;
}

void Qline::Frame(double seconds) {
  now_ += seconds;
  // A time-out set while firing is due a frame later at the earliest.
  for (;;) {
    auto next = timers_.end();
    // The map runs in start order and the comparison is strict, so of two timers due at the same
    // time the earlier started wins.
    for (auto it = timers_.begin(); it != timers_.end(); ++it)
      if (it->second.due <= now_ && (next == timers_.end() || it->second.due < next->second.due)) next = it;
    if (next == timers_.end()) break;
    const std::uint64_t order = next->first;
    const int index = next->second.index;
    // Moved out and erased before the call, because the action may itself change or clear the map.
    Action action = std::move(next->second.action);
    timers_.erase(next);
    // A newer timer may have taken over this index; its record must stay, or it could not be
    // stopped.
    if (const auto record = sto_.find(index); record != sto_.end() && record->second == order) sto_.erase(record);
    // Orders above this mark belong to timers the callback started.
    const std::uint64_t before = started_;
    try {
      action();
    } catch (const std::exception& e) {
      Log::Error(LogTag::QUEUE, "timer failed", e.what());
    }
    // Timers started by this callback wait for the next frame even when their time is already due.
    for (auto it = timers_.upper_bound(before); it != timers_.end(); ++it)
      it->second.due = std::max(it->second.due, now_ + 1e-9);
  }
  std::vector<Action> due = std::move(nextFrame_);
  nextFrame_.clear();
  for (Action& action : due) {
    try {
      action();
    } catch (const std::exception& e) {
      Log::Error(LogTag::QUEUE, "queued action failed", e.what());
    }
  }
  // A routine may start, stop or clear others while it runs, so the frame steps a list of its own.
  const int clears = clears_;
  auto running = std::move(routines_);
  routines_.clear();
  for (const auto& routine : running)
    if (clears == clears_ && routine->Ready(seconds, true)) routine->Resume();
  if (clears == clears_) {
    // Finished routines drop out, and the rest return ahead of any added meanwhile, which keeps
    // their order.
    std::erase_if(running, [](const auto& routine) { return routine->Done(); });
    routines_.insert(routines_.begin(), running.begin(), running.end());
  }
  // Begin runs under this lock, and the mutex is recursive so that a routine can call Enqueue from
  // there. A routine queued that way starts in this same drain, an action waits for the next one.
  std::lock_guard lock(queueLock_);
  while (!executionQueue_.empty()) {
    nextFrame_.push_back(std::move(executionQueue_.front()));
    executionQueue_.pop_front();
  }
  while (!routineQueue_.empty()) {
    auto routine = std::move(routineQueue_.front());
    routineQueue_.pop_front();
    routine->Begin();
    if (!routine->Done()) routines_.push_back(std::move(routine));
  }
}

}  // namespace vosk
