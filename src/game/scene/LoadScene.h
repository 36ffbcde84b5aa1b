// How rooms and missions change scene: the screen fades out through the overlay, the next scene loads behind it
// and the screen fades back in. A change asked for while another runs is dropped; the first one wins.
#pragma once

#include <string_view>

#include "game/sound/Clips.h"

namespace game::Tools {

inline constexpr float kSceneFadeTime = 0.4f;

// The fade back in lasts as long as the fade-out; fadeInTime is kept for the callers that name it.
void LoadScene(std::string_view scene);
void LoadScene(std::string_view scene, Clip sound);
void LoadScene(std::string_view scene, float fadeOutTime, float fadeInTime);
void LoadScene(std::string_view scene, float fadeOutTime, float fadeInTime, Clip sound);

}  // namespace game::Tools
