/*
 * Drives a chain of nested coroutines through one slot in the top promise, which names the routine
 * running now. Awaiting a child points the slot at it, and the child's end points it back.
 */
#include "engine/Routine.h"

#include <spdlog/spdlog.h>

#include <exception>

namespace engine {

void Routine::promise_type::unhandled_exception() {
  failed = true;
  try {
    throw;
  } catch (const std::exception& e) {
    spdlog::error("A timed sequence stopped: {}", e.what());
  } catch (...) {
    spdlog::error("A timed sequence stopped on an unknown error");
  }
}

void Routine::Begin() {
  if (!handle_) return;
  promise_type& top = handle_.promise();
  top.self_innermost = &top;
  top.innermost = &top.self_innermost;
  handle_.resume();
}

bool Routine::Ready(double elapsed, bool newFrame) {
  if (Done()) return false;
  Wait& wait = Innermost().wait;
  if (wait.until) return newFrame && wait.until();
  if (wait.frame) return newFrame;
  waited_ += elapsed;
  // The small tolerance absorbs rounding in the summed frame times.
  return newFrame && waited_ >= wait.seconds - 1e-9;
}

void Routine::Resume() {
  if (Done()) return;
  promise_type& inner = Innermost();
  // Cleared before resuming, because the body sets its next wait during the resume.
  inner.wait = {};
  waited_ = 0;
  Handle::from_promise(inner).resume();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  promise_type& child = handle_.promise();
  promise_type& p = parent.promise();
  child.parent = &p;
  child.innermost = p.innermost;
  *child.innermost = &child;
  return handle_;
}

}  // namespace engine
