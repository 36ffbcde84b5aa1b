// Actions handed over from any thread and run on the main thread at the advert service's next turn in the frame,
// so that an advert's result never reaches the game inside the request or on another thread.
#pragma once

#include <deque>
#include <functional>
#include <mutex>

namespace game {

class MainThreadQueue {
 public:
  void Post(std::function<void()> action) {
    std::lock_guard guard(lock_);
    actions_.push_back(std::move(action));
  }
  // Runs what was posted before this call; what those actions post waits for the next turn.
  void Drain() {
    std::deque<std::function<void()>> now;
    {
      std::lock_guard guard(lock_);
      now.swap(actions_);
    }
    for (auto& action : now)
      if (action) action();
  }
  bool Empty() const {
    std::lock_guard guard(lock_);
    return actions_.empty();
  }

 private:
  mutable std::mutex lock_;
  std::deque<std::function<void()>> actions_;
};

}  // namespace game
