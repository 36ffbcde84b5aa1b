// The game controller rides along with every room of a mission: the first one loaded is kept across scene loads
// and plays the rooms' sounds and music, reads their keys, runs work posted from other threads, opens the pause and
// ends a mission, won or lost. Rooms reach it as GameController::instance().
#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <span>
#include <string>

#include "engine/Component.h"
#include "game/sound/Clips.h"
#include "game/sound/SoundPool.h"

namespace game {

class GridManager;

class GameController : public engine::Component {
 public:
  GameController();
  ~GameController() override;

  static GameController* instance();
  // Destroys the kept controller, if any (the menu screens and a won mission).
  static void Destroy();

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnFixedStep() override;
  const engine::HandlerTable* Handlers() const override;

  // Effects: at "volumeSfx" × volume.
  void PlaySound(Clip clip);
  void PlaySound(std::span<const Clip> clips);
  void PlaySound(Clip clip, bool loop) { PlaySound(clip, 1, loop); }
  void PlaySound(Clip clip, float volume) { PlaySound(clip, volume, false); }
  void PlaySound(Clip clip, float volume, bool loop);
  void PlaySound(bool loop, std::span<const Clip> clips);
  void PlaySound(float volume, std::span<const Clip> clips);
  // Music: at "volumeMusic" × volume.
  void PlayMusic(Clip clip) { PlayMusic(clip, 1, false); }
  void PlayMusic(std::span<const Clip> clips);
  void PlayMusic(Clip clip, float volume, bool loop);
  // Sounds found again by their clip's name.
  bool IsAudioPlaying(std::span<const Clip> clips) const { return sounds_.IsPlaying(clips); }
  bool IsAudioPlaying(Clip clip) const { return sounds_.IsPlaying(clip); }
  void DestroyAudioSource(Clip clip) { sounds_.Destroy(clip.name); }
  void DestroyAudioSources() { sounds_.DestroyAll(); }
  void VolumeDownAndDestroyAudio(Clip clip) { sounds_.VolumeDownAndDestroy(clip.name); }
  void ChangeSmoothVolume(Clip clip, float volume);
  void PauseAudio(Clip clip) { sounds_.Pause(clip.name); }
  bool ResumeAudio(Clip clip) { return sounds_.Resume(clip.name); }
  void SetAudioVolume(Clip clip, float volume);
  void SetVolumeToTrack(Clip clip, float volume) { SetAudioVolume(clip, volume); }
  void PauseAllAudios() { sounds_.PauseAll(); }
  void ResumeAllAudios() { sounds_.ResumeAll(); }
  static bool IsAudioMusic(std::string_view name);
  void SetAllFxVolume(float volume) { sounds_.SetAllVolume(false, volume); }
  void SetAllMusicVolume(float volume) { sounds_.SetAllVolume(true, volume); }
  const SoundPool& Sounds() const { return sounds_; }

  // Ends the current mission by its finish rule: the win, or the loss and its lost room.
  void FinishMission();
  void ClickFinishMission() { FinishMission(); }
  void ClickRedPanel();
  void Shout(std::string_view key);

  // Work posted from any thread, run on the main thread in the next frame.
  static void Enqueue(std::function<void()> action);

  std::string currentMission;
  std::string enteredKey;  // the hotspot under a pressed pointer
  bool newHint = false;

 private:
  void DrainQueue();
  SoundPool sounds_;
  bool kept_ = false;
};

}  // namespace game
