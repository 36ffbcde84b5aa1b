// A flame or a boil drawn in three pictures, base + "1" to "3", that take turns at random moments for as long as
// the routine runs: the stove in the helicopter, the oven's flames and the molten metal in the foundry.
#pragma once

#include <string>

#include "engine/Random.h"
#include "engine/Routine.h"

namespace missions::war {

engine::Routine FlameCycle(engine::Random& random, std::string base, std::string parent);

}  // namespace missions::war
