/*
 * Picks clips and volumes by what already plays, the scene and the mission's flags, then hands
 * them to the controller; without one, nothing sounds. The tracks are one looping sound, found
 * again by its clip.
 */
#include "game/cues/SoundCues.h"

#include <algorithm>

#include "engine/World.h"
#include "game/Game.h"
#include "game/controller/GameController.h"
#include "game/state/Tools.h"

namespace game::Tools {

void PlayHorrorMusic() {
  GameController* controller = GameController::instance();
  if (!controller || controller->IsAudioPlaying(Sound::horror2) || controller->IsAudioPlaying(Sound::horror3)) return;
  const int r = Game::Current().World().GetRandom().Range(0, 100);
  controller->PlayMusic(r < 50 ? Sound::horror3 : Sound::horror2, HORROR_MUSIC_VOLUME, false);
}

// Goes out as an effect, so it follows the effects volume and not the music's.
void PlayMusicForced(Clip music) {
  if (GameController* controller = GameController::instance()) controller->PlaySound(music);
}

void PlayTrainTracks() {
  const std::string& scene = Game::Current().World().SceneName();
  const bool quiet = std::ranges::find(TRACKS_QUIET_SCENES, scene) != std::end(TRACKS_QUIET_SCENES);
  PlayTrainTracks(quiet ? TRACKS_VOLUME_INSIDE : TRACKS_VOLUME);
}

void PlayTrainTracks(float vol) {
  if (GetPrefBool("trainLost") || GetPrefBool("trainStopped")) return;
  GameController* controller = GameController::instance();
  if (!controller) return;
  constexpr Clip loud[] = {Sound::actionTime, Sound::success, Sound::voyeur};
  // Under loud music 0.08 becomes 0.02, and a quiet carriage's 0.0133 about 0.0033.
  if (controller->IsAudioPlaying(loud)) vol *= TRACKS_UNDER_MUSIC;
  // Tracks already rolling only change volume, so the loop runs on from room to room without a
  // restart.
  if (controller->IsAudioPlaying(Sound::tracks))
    controller->SetAudioVolume(Sound::tracks, vol);
  else
    controller->PlaySound(Sound::tracks, vol, true);
}

// Sets the volume as given, with no cut under loud music.
void ChangeVolumeTrainTracks(float volume) {
  if (GameController* controller = GameController::instance()) controller->SetAudioVolume(Sound::tracks, volume);
}

void StopTrainTracks() {
  if (GameController* controller = GameController::instance()) controller->DestroyAudioSource(Sound::tracks);
}

}  // namespace game::Tools
