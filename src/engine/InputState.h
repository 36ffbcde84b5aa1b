// The keys and pointer as this frame sees them: what went down, what was released, what is held.
#pragma once

#include <set>

#include "engine/Geometry.h"
#include "engine/Input.h"

namespace engine {

class InputState {
 public:
  bool Down(Key key) const { return pressed_.contains(key); }       // went down this frame
  bool Released(Key key) const { return released_.contains(key); }  // came up this frame
  bool Held(Key key) const { return held_.contains(key); }
  // A component that used a key press consumes it, so that nothing after it in the frame acts on the same press.
  void Consume(Key key) {
    pressed_.erase(key);
    released_.erase(key);
    consumed_.insert(key);
  }
  Vec2 PointerPosition() const { return pointer_; }
  int Touches() const { return touches_; }
  // A mouse button is down now (for views dragged or zoomed while it is held).
  bool ButtonHeld(PointerButton button) const { return buttons_.contains(button); }
  bool AnyKeyDown() const { return !pressed_.empty(); }

  void BeginFrame() {
    pressed_.clear();
    released_.clear();
  }
  void Press(Key key) {
    if (!held_.contains(key)) pressed_.insert(key);
    held_.insert(key);
    consumed_.erase(key);
  }
  void Release(Key key) {
    held_.erase(key);
    // The release of a press that was consumed is consumed too.
    if (!consumed_.erase(key)) released_.insert(key);
  }
  void SetPointer(Vec2 p) { pointer_ = p; }
  void SetTouches(int count) { touches_ = count; }
  void SetButton(PointerButton button, bool held) {
    if (held)
      buttons_.insert(button);
    else
      buttons_.erase(button);
  }

 private:
  std::set<Key> pressed_, released_, held_, consumed_;
  std::set<PointerButton> buttons_;
  Vec2 pointer_;
  int touches_ = 0;
};

}  // namespace engine
