// Tells the world the components of the modals, the menu controller, the shared services and the interface kit by
// the names that scene files and templates give them.
#pragma once

#include "engine/World.h"

namespace game {

void RegisterModalComponents(engine::World& world);

}  // namespace game
