// Tells the world the front end's screens: the splash, the menu, the map, the briefing, options, credits and the
// achievements, each scene with its own component, and the components its files name.
#pragma once

#include "engine/World.h"

namespace frontend {

void RegisterScreens(engine::World& world);

}  // namespace frontend
