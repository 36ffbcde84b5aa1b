#include "engine/PointerRouter.h"

#include <algorithm>

#include "engine/SceneWalk.h"
#include "engine/World.h"

namespace engine {

Object* PointerRouter::HitTest(Vec2 canvas) const {
  return HitTest(canvas, WalkScene(world_));
}

Object* PointerRouter::HitTest(Vec2 canvas, const std::vector<WalkEntry>& entries) const {
  // Interface canvases first, nearest first; then the world, nearest first.
  for (const bool screen : {true, false}) {
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
      const Object& o = *it->object;
      if (it->picture != WalkEntry::kObject || !o.hit || o.ScreenSpace() != screen) continue;
      bool passes = false;
      for (const Object* a = &o; a; a = a->Parent()) passes = passes || a->passesPointer;
      if (passes) continue;
      // What the player cannot see takes no tap. In the world a sprite faded out, or one whose parent is, lets the
      // pointer through; on an interface canvas only a faded canvas group does, since a clear cover (a modal's
      // backdrop) is there to stop taps. A hit shape is never drawn but keeps its alpha: an invisible hotspot works.
      if ((screen ? it->groupAlpha : it->groupAlpha * o.alpha) <= 0) continue;
      const Vec2 local = it->transform.Inverse().Apply(canvas);
      if (!o.hit->Contains(local)) continue;
      if (filter_ && !filter_(o, canvas)) return nullptr;
      return const_cast<Object*>(&o);
    }
  }
  return nullptr;
}

Component* PointerRouter::HandlerFor(Object* target, PointerKind kind) const {
  for (Object* o = target; o; o = o->Parent())
    for (const auto& c : o->Components())
      if (c->Enabled() && (c->PointerKinds() & Bit(kind))) return c.get();
  return nullptr;
}

void PointerRouter::Send(Object* target, PointerEvent event) const {
  if (Component* c = HandlerFor(target, event.kind)) c->OnPointer(event);
}

void PointerRouter::Press(Vec2 canvas, PointerButton button, bool touch) {
  Move(canvas);
  Object* target = HitTest(canvas);
  pressed_ = target;
  pressAt_ = last_ = canvas;
  button_ = button;
  touch_ = touch;
  dragging_ = false;
  if (!target) return;
  Send(target, {PointerKind::Down, canvas, canvas, {}, button, 1, touch});
}

void PointerRouter::Move(Vec2 canvas) {
  Object* over = HitTest(canvas);
  if (over != hovered_.Get()) {
    if (Object* old = hovered_.Get()) Send(old, {PointerKind::Exit, canvas, pressAt_, {}, button_, 1, touch_});
    hovered_ = over;
    if (over) Send(over, {PointerKind::Enter, canvas, pressAt_, {}, button_, 1, touch_});
  }
  Object* pressed = pressed_.Get();
  if (!pressed) {
    last_ = canvas;
    return;
  }
  if (!dragging_ && (canvas - pressAt_).Length() > dragThreshold && HandlerFor(pressed, PointerKind::DragBegin)) {
    dragging_ = true;
    Send(pressed, {PointerKind::DragBegin, canvas, pressAt_, canvas - pressAt_, button_, 1, touch_});
  } else if (dragging_ && canvas != last_) {
    Send(pressed, {PointerKind::Drag, canvas, pressAt_, canvas - last_, button_, 1, touch_});
  }
  last_ = canvas;
}

void PointerRouter::Release(Vec2 canvas, PointerButton button, bool touch) {
  Move(canvas);
  Object* pressed = pressed_.Get();
  pressed_ = nullptr;
  if (!pressed) return;
  if (dragging_) {
    dragging_ = false;
    Send(pressed, {PointerKind::DragEnd, canvas, pressAt_, canvas - last_, button, 1, touch});
    Send(pressed, {PointerKind::Up, canvas, pressAt_, {}, button, 1, touch});
    // A lifted finger leaves what it was over.
    if (touch) {
      if (Object* over = hovered_.Get()) Send(over, {PointerKind::Exit, canvas, pressAt_, {}, button, 1, touch});
      hovered_ = nullptr;
    }
    return;
  }
  Send(pressed, {PointerKind::Up, canvas, pressAt_, {}, button, 1, touch});
  Object* over = HitTest(canvas);
  if (over && (over == pressed || pressed->IsAncestorOf(*over))) {
    const double now = world_.Time();
    clickCount_ = now - lastClickTime_ < 0.4 ? clickCount_ + 1 : 1;
    lastClickTime_ = now;
    Send(pressed, {PointerKind::Click, canvas, pressAt_, {}, button, clickCount_, touch});
  }
  if (touch) {
    if (Object* h = hovered_.Get()) Send(h, {PointerKind::Exit, canvas, pressAt_, {}, button, 1, touch});
    hovered_ = nullptr;
  }
}

}  // namespace engine
