// The one place that tells the world every component that scene files may name and every scene's own script: the
// framework's components, the front end's screens and each mission's rooms.
#pragma once

#include "engine/World.h"

namespace app {

void RegisterAll(engine::World& world);

}  // namespace app
