// The War mission's own sounds, beside the game controller's: the jeep's engine catching and the torch taking light.
#pragma once

#include "game/sound/Clips.h"

namespace missions::war::WarClips {

inline constexpr game::Clip jeepStart{"jeepStart"};
inline constexpr game::Clip torchLight{"torchLight"};

}  // namespace missions::war::WarClips
