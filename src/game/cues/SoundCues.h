// Sounds that set the mood of several rooms: a sting of horror music, and the train's rolling tracks, quieter in the
// carriages with thick walls and under the louder music of a scene.
#pragma once

#include <string_view>

#include "game/sound/Clips.h"

namespace game::Tools {

inline constexpr float HORROR_MUSIC_VOLUME = 0.6f;
inline constexpr float TRACKS_VOLUME = 0.08f;
inline constexpr float TRACKS_VOLUME_INSIDE = 0.013333333f;
// Under the action, success or voyeur music the tracks drop to a quarter.
inline constexpr float TRACKS_UNDER_MUSIC = 0.25f;
inline constexpr std::string_view TRACKS_QUIET_SCENES[] = {"Restaurant", "CabinAisle", "CargoWagon", "SeatsWagon",
                                                           "CabinAisle2"};

void PlayHorrorMusic();
void PlayMusicForced(Clip music);
void PlayTrainTracks();
void PlayTrainTracks(float vol);
void ChangeVolumeTrainTracks(float volume);
void StopTrainTracks();

}  // namespace game::Tools
