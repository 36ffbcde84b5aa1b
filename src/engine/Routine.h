// Timed sequences written as C++20 coroutines: `co_await Seconds(1.5)`, `co_await NextFrame()`, or another routine.
// A routine's first step runs inside the call that starts it; the world resumes it on the game clock.
#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  // What the innermost running routine waits for.
  struct Wait {
    double seconds = 0;           // game seconds to wait, counted from the frame after the wait began
    bool frame = false;           // one frame
    std::function<bool()> until;  // a condition, tested once a frame
  };

  struct promise_type {
    Wait wait;
    promise_type* parent = nullptr;      // the routine that awaits this one
    promise_type** innermost = nullptr;  // the top routine's slot naming the routine that runs now
    promise_type* self_innermost = nullptr;
    bool failed = false;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept {
      struct ResumeParent {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle done) noexcept {
          promise_type& p = done.promise();
          if (p.parent) {
            *p.innermost = p.parent;
            return Handle::from_promise(*p.parent);
          }
          return std::noop_coroutine();
        }
        void await_resume() noexcept {}
      };
      return ResumeParent{};
    }
    void return_void() {}
    void unhandled_exception();
  };

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})), waited_(other.waited_) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
      waited_ = other.waited_;
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool Valid() const { return static_cast<bool>(handle_); }
  bool Done() const { return !handle_ || handle_.done(); }

  // Runs the routine until its first wait; then Ready/Resume drive it. Only the top routine is driven from outside.
  void Begin();
  bool Ready(double elapsed, bool newFrame);  // is the innermost routine's wait over?
  void Resume();

  // Awaiting a routine runs it inside the awaiting one and goes on when it ends.
  bool await_ready() const noexcept { return Done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const noexcept {}

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  promise_type& Innermost() const {
    return handle_.promise().self_innermost ? *handle_.promise().self_innermost : handle_.promise();
  }

  Handle handle_;
  double waited_ = 0;
};

// Awaitables.
struct Seconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = {seconds, false, {}}; }
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = {0, true, {}}; }
  void await_resume() const noexcept {}
};

struct Until {
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  void await_suspend(Routine::Handle h) noexcept { h.promise().wait = {0, true, std::move(condition)}; }
  void await_resume() const noexcept {}
};

// A started routine, by which it can be stopped. Forgetting it leaves the routine running.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<bool> alive) : alive_(std::move(alive)) {}
  bool Running() const {
    const auto a = alive_.lock();
    return a && *a;
  }
  void Stop() {
    if (const auto a = alive_.lock()) *a = false;
  }

 private:
  std::weak_ptr<bool> alive_;
};

}  // namespace engine
