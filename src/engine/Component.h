// A component gives an object its behaviour: a hotspot, a label, a room's rules. The engine calls its steps in a
// fixed order each frame; a component overrides only the steps it needs.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Handle.h"
#include "engine/Handlers.h"
#include "engine/Input.h"
#include "engine/Pointer.h"
#include "engine/Routine.h"

namespace engine {

class Object;
class World;
struct DrawList;
struct Affine;

class Component : public Lifetime {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  ~Component() override = default;

  Object& GetObject() const { return *object_; }
  World& GetWorld() const;
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

  // Steps. OnCreate runs when the scene loads or the template is made, before any first frame; OnFirstFrame runs
  // before the object's first per-frame step; OnActivate and OnDeactivate follow the object's active state.
  virtual void OnCreate() {}
  virtual void OnFirstFrame() {}
  virtual void OnActivate() {}
  virtual void OnDeactivate() {}
  virtual void OnFrame() {}
  virtual void OnFixedStep() {}
  virtual void OnLateFrame() {}  // after tweens: skeletons and particles pose themselves here
  virtual void OnEnd() {}
  // Notices from the system: focus, going to the background and back, quit.
  virtual void OnNotice(Notice) {}

  // The pointer kinds this component takes (bits of PointerKind), and what it does with them.
  virtual uint32_t PointerKinds() const { return 0; }
  virtual void OnPointer(const PointerEvent&) {}

  // The named handlers that scenes, dialogs and delayed calls may call on this component.
  virtual const HandlerTable* Handlers() const { return nullptr; }
  bool CallHandler(std::string_view name, const HandlerArg& arg = {});

  // Timed sequences run as routines owned by this component: they end with it and wait while it is inactive.
  RoutineHandle Start(Routine routine);
  void Stop(RoutineHandle& routine);
  // Calls a handler of this component by name later. Several of one name may wait; CancelInvoke drops them all.
  void Invoke(std::string_view handler, float seconds);
  void CancelInvoke(std::string_view handler);
  bool IsInvoking(std::string_view handler) const;

  // Adds what this component draws to the object's pictures; labels and skeletons use it.
  virtual void Draw(DrawList&, const Affine&, float) const {}

 protected:
  // Runs f, logging and swallowing what it throws: an exception ends only the step that raised it.
  static void Guarded(const char* what, const std::function<void()>& f);

 private:
  friend class Object;
  friend class World;
  Object* object_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
};

}  // namespace engine
