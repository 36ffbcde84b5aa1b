// Cues that a room gives the first time only: a line the fixer says on entering, a burst of music when things turn
// tense. Each is remembered by a flag of the mission's state, named by the room, so that it stays said until the
// mission starts over.
#pragma once

#include <string_view>

#include "game/sound/Clips.h"

namespace game::Tools {

inline constexpr float ACTION_MUSIC_VOLUME = 0.4f;

// Sets the flag, then says the line.
void ShoutOnlyOnce(std::string_view pref, std::string_view key);
// Says the line, then sets the flag.
void ShowUniqueShout(std::string_view pref, std::string_view key);
// Sets the flag, then plays the music once (the controller's action theme at 0.4 when none is given).
void PlayActionMusic(std::string_view pref);
void PlayActionMusic(std::string_view pref, Clip music);
void PlayMusic(std::string_view pref, Clip music, float volume = 1);

}  // namespace game::Tools
