/*
 * Links a component to its world and runs its handlers by name. Routines and delayed calls go
 * through GetWorld, which follows the owning object, so the component must be attached to one
 * first.
 */
#include "engine/Component.h"

#include <spdlog/spdlog.h>

#include "engine/Object.h"
#include "engine/World.h"

namespace engine {

World& Component::GetWorld() const {
  return object_->GetWorld();
}

// True means the handler was found, even if it threw; false means there is no table or no such
// name.
bool Component::CallHandler(std::string_view name, const HandlerArg& arg) {
  const HandlerTable* table = Handlers();
  const HandlerTable::Call* call = table ? table->Find(name) : nullptr;
  if (!call) return false;
  // A string_view need not end in a null character, so it is copied.
  Guarded(std::string(name).c_str(), [&] { (*call)(*this, arg); });
  return true;
}

RoutineHandle Component::Start(Routine routine) {
  return GetWorld().StartRoutine(*this, std::move(routine));
}

void Component::Stop(RoutineHandle& routine) {
  routine.Stop();
}

void Component::Invoke(std::string_view handler, float seconds) {
  GetWorld().Invoke(*this, std::string(handler), seconds);
}

void Component::CancelInvoke(std::string_view handler) {
  GetWorld().CancelInvoke(*this, handler);
}

bool Component::IsInvoking(std::string_view handler) const {
  return GetWorld().IsInvoking(*this, handler);
}

void Component::Guarded(const char* what, const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    spdlog::error("{} failed: {}", what, e.what());
  } catch (...) {
    spdlog::error("{} failed on an unknown error", what);
  }
}

}  // namespace engine
