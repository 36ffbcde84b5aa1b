// Visits the active objects of the scene and the kept ones in drawing order, with their transforms to the screen's
// canvas and their group alpha. Drawing and hit testing both read the scene through it, so they always agree.
#pragma once

#include <vector>

#include "engine/Geometry.h"
#include "engine/Object.h"

namespace engine {

class World;

struct WalkEntry {
  const Object* object = nullptr;
  Affine transform;  // object space to canvas space, camera included for world objects
  float groupAlpha = 1;
  int order = 0;
  int sequence = 0;  // place in the file's order, interleaving pictures and children
  // Which of the object's pictures this entry draws, or one of the two places of the object itself: where it is hit
  // (under its pictures and parts) and where its components draw (over them).
  static constexpr int kObject = -1;
  static constexpr int kComponents = -2;
  int picture = kObject;
};

// Entries sorted back to front.
std::vector<WalkEntry> WalkScene(const World& world);

}  // namespace engine
