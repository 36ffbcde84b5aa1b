// What the player's guidance brings to the scene files and the overlay: the tutorial's mask and the spotlight
// marks as components, and the overlay's hooks that the tutorial and the mission maps now answer. The game calls it
// once for each world, after the framework's components.
#pragma once

#include "engine/World.h"

namespace game {

void RegisterGuidanceComponents(engine::World& world);

}  // namespace game
