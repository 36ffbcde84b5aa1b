// The story's films: the four intro episodes, which lead to the first briefing, and the three ending scenes, which
// lead to the main menu. Registers their scene scripts and the components their scene files name.
#pragma once

#include "engine/World.h"

namespace frontend {

void RegisterFilms(engine::World& world);

}  // namespace frontend
