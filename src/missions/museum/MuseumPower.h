// The museum's power: twenty breakers in the box, and the exhibit rooms that go dark when the player cuts the one
// feeding them. Walking into a dark exhibit a second time brings the power back, so nobody stays stuck in the dark.
#pragma once

#include <string_view>

namespace missions::museum {

// Every breaker back on, the counts of visits in the dark started again, and the box shut, which earns its half
// point of the tidy-up.
void RestoreThermalValues();

// At the load of the exhibit room `scene`, fed by the breaker `pref`: with that breaker off the first visit is
// counted, and the second says so and restores the power.
void UpdateThermalSceneState(std::string_view scene, std::string_view pref);

}  // namespace missions::museum
