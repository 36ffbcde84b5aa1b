// Turns presses, moves and releases into the pointer events that objects receive: only the topmost thing hit gets
// one, drags begin past a threshold and cancel the click, and enter and exit follow the pointer even during a drag.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/Handle.h"
#include "engine/Object.h"
#include "engine/Pointer.h"

namespace engine {

class World;
struct WalkEntry;

class PointerRouter {
 public:
  explicit PointerRouter(World& world) : world_(world) {}

  void Press(Vec2 canvas, PointerButton button, bool touch);
  void Move(Vec2 canvas);
  void Release(Vec2 canvas, PointerButton button, bool touch);

  // The topmost pointer target at a canvas point, if any. The second form takes a walk of the scene made before,
  // for a caller that tests many points of one frame, which would otherwise walk and sort the scene at each.
  Object* HitTest(Vec2 canvas) const;
  Object* HitTest(Vec2 canvas, const std::vector<WalkEntry>& entries) const;
  bool AnythingUnder(Vec2 canvas) const { return HitTest(canvas) != nullptr; }
  // Lets a layer such as the tutorial mask limit what can be hit.
  void SetFilter(std::function<bool(const Object&, Vec2)> filter) { filter_ = std::move(filter); }
  void ClearFilter() { filter_ = nullptr; }
  float dragThreshold = 10;  // canvas units
  Object* Pressed() const { return pressed_.Get(); }
  bool Dragging() const { return dragging_; }

 private:
  Component* HandlerFor(Object* target, PointerKind kind) const;
  void Send(Object* target, PointerEvent event) const;

  World& world_;
  Handle<Object> pressed_;
  Handle<Object> hovered_;
  Vec2 pressAt_, last_;
  PointerButton button_ = PointerButton::Left;
  bool touch_ = false;
  bool dragging_ = false;
  double lastClickTime_ = -10;
  int clickCount_ = 0;
  std::function<bool(const Object&, Vec2)> filter_;
};

}  // namespace engine
