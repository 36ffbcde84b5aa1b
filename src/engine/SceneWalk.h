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
  int picture = -1;  // which of the object's pictures this entry draws; -1: the object itself
};

// Entries sorted back to front.
std::vector<WalkEntry> WalkScene(const World& world);

}  // namespace engine
