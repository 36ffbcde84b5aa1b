// A component of which one copy lives across scene loads: the first made keeps its object, later copies destroy
// theirs. The scene-change gatekeeper and the configuration are such components.
#pragma once

#include <string>
#include <string_view>

#include "engine/Object.h"
#include "engine/World.h"

namespace game {

template <class T>
class KeptInstance {
 public:
  static T* Get() { return kept_; }

  // The one copy, made on an object of that name when none lives.
  static T& Ensure(engine::World& world, std::string_view name) {
    if (kept_) return *kept_;
    T& made = world.SceneRoot().AddChild(std::string(name)).template Add<T>();
    made.OnCreate();
    return made;
  }

  // For the creation step: true the first time this copy becomes the kept one; a later copy destroys its object.
  static bool Claim(T& self) {
    if (kept_ == &self) return false;
    if (kept_) {
      self.GetObject().Destroy();
      return false;
    }
    kept_ = &self;
    self.GetWorld().Keep(self.GetObject());
    return true;
  }

  static void Release(const T& self) {
    if (kept_ == &self) kept_ = nullptr;
  }

 private:
  static inline T* kept_ = nullptr;
};

}  // namespace game
