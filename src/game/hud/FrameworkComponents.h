// The components of the game's framework that scene and template files may name: the overlay and its buttons, the
// briefcase's slots and viewer, and the rooms' hotspots.
#pragma once

#include "engine/World.h"

namespace game {

void RegisterFrameworkComponents(engine::World& world);

}  // namespace game
