// Where a player would put a finger to reach an object: a point inside its hit area, on screen, at which that
// object (or something inside it) is the topmost thing the pointer hits. When there is none it says why: absent,
// inactive, off screen, without a hit area, or covered, and by what.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/SceneWalk.h"
#include "engine/Viewport.h"
#include "engine/World.h"

namespace playtest {

struct Reach {
  engine::Object* object = nullptr;  // none when it cannot be reached
  engine::Vec2 pixel;
  std::string why;  // what keeps it from being reached
};

class Targeting {
 public:
  Targeting(engine::World& world, const engine::Viewport& viewport);

  // The object as a finger would reach it.
  Reach Locate(engine::Object& object) const;
  // The first object in the scene's file order that matches and can be reached; else why the first match cannot.
  Reach First(const std::function<bool(const engine::Object&)>& matches, const std::string& what) const;
  Reach Named(const std::string& name) const;
  // Every pointer target that can be reached, in file order.
  std::vector<Reach> AllReachable() const;

  static std::string PathOf(const engine::Object& object);

 private:
  engine::World& world_;
  const engine::Viewport& viewport_;
  // The frame as it stands, walked once: a monkey's tap locates every target, each at up to fifty points.
  std::vector<engine::WalkEntry> entries_;
  std::map<const engine::Object*, engine::Affine> transforms_;
};

}  // namespace playtest
