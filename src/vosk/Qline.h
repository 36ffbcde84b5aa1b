// The client library's timer service: time-outs, intervals and keyed once-only time-outs whose callbacks run on the
// main thread, driven by the frame step of whoever owns the connection. Indices are 1, 2, 3, ... for the service's
// life and are never reused. Enqueue is the one call that other threads may make.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/Routine.h"

namespace vosk {

class Qline {
 public:
  using Action = std::function<void()>;
  using Tick = std::function<void(int)>;

  explicit Qline(std::string name = "QlineGlobal") : name_(std::move(name)) {}
  // A service of its own, neither shared nor kept: its owner steps its frame and gives its indices.
  static std::unique_ptr<Qline> Factory(std::string name = "Qline") { return std::make_unique<Qline>(std::move(name)); }
  const std::string& name() const { return name_; }

  // The shared service, made on first use; none once the application has started quitting.
  static Qline* Instance();
  // Ends the shared service (its timers never fire); the next Instance makes a fresh one with indices from 1.
  static void DestroyInstance();
  static void SetQuitting(bool quitting);

  static int SetTimeOut(Action action, double seconds);
  static int SetInterval(Tick action, double seconds);
  static int SetTimeOutOnce(const std::string& key, Action action, double seconds);
  static int SetTimeOutOnce(Action action, double seconds) {
    return SetTimeOutOnce("once", std::move(action), seconds);
  }
  static void SetTimeOutStop(int index);
  static void SetTimeOutStop(const std::string& key);
  static void SetTimeOutStop(const std::vector<std::string>& keys);
  static bool SetTimeOutExists(const std::string& key);
  static void Clear();
  // From any thread: runs the action on the main thread one frame after the drain that takes it.
  static void Enqueue(Action action);
  // From any thread: starts the routine on the main thread in the drain that takes it; the frame steps it on, and
  // Clear stops it.
  static void Enqueue(engine::Routine routine);

  int _SetTimeOut(Action action, double seconds, int index);
  int _SetInterval(Tick action, double seconds, int index);
  void _Clear();

  // The frame step: game time moves on by `seconds`, due timers fire in the order they fall due, the queue drains.
  void Frame(double seconds);
  double Now() const { return now_; }

 private:
  struct Timer {
    double due = 0;
    int index = 0;
    Action action;
  };

  // Every running timer by the order it was started in; timers due in the same frame fire in that order.
  std::map<std::uint64_t, Timer> timers_;
  // The timer recorded under each index. Starting a timer under a busy index replaces the record only: the older
  // timer still runs, and no index stops it.
  std::map<int, std::uint64_t> sto_;
  int stoCount_ = 0;
  std::uint64_t started_ = 0;
  std::map<std::string, int> keySto_;
  double now_ = 0;
  std::recursive_mutex queueLock_;
  std::deque<Action> executionQueue_;
  std::deque<std::shared_ptr<engine::Routine>> routineQueue_;
  std::vector<Action> nextFrame_;
  std::vector<std::shared_ptr<engine::Routine>> routines_;
  // Counts the clears, so that a routine that clears the service is not kept running.
  int clears_ = 0;
  std::string name_;
};

}  // namespace vosk
