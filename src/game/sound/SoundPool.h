// A set of playing sounds found again by their clip's name, so that a room can stop, pause, fade or re-tune a loop
// that an earlier room started. The game controller and the menu controller each keep one. Each source keeps the
// volume factor its caller gave, so a settings slider scales it rather than replacing it. The menu's pool ends a
// ramp once it has reached its target, so that a later slider move stays where the player put it, and takes a new
// ramp target even when no source has the name, so that a ramp already under way heads for it.
#pragma once

#include <span>
#include <vector>

#include "engine/SoundDevice.h"
#include "engine/World.h"
#include "game/sound/Clips.h"

namespace game {

class SoundPool {
 public:
  struct Source {
    Clip clip;
    engine::VoiceId voice = 0;
    float factor = 1;  // the caller's volume
    float volume = 1;  // what the device plays at: setting × factor, or as faded
    bool loop = false;
    bool paused = false;
    bool music = false;
    double ends = 0;  // game time after which a one-shot is removed
  };

  SoundPool(float fadeStep, float rampStep, double minimumLife = 0, bool rampEnds = false)
      : fadeStep_(fadeStep), rampStep_(rampStep), minimumLife_(minimumLife), rampEnds_(rampEnds) {}
  // The pool plays through this world's sound device; until it is given one, it plays nothing.
  void SetWorld(engine::World& world) { world_ = &world; }
  SoundPool(const SoundPool&) = delete;
  SoundPool& operator=(const SoundPool&) = delete;
  ~SoundPool() { DestroyAll(); }

  // Plays on a new source at setting × factor; a one-shot's source stays `linger` seconds past its clip.
  void Play(Clip clip, float setting, float factor, bool loop, bool music, double linger = 0);
  bool IsPlaying(std::span<const Clip> clips) const;
  bool IsPlaying(Clip clip) const { return IsPlaying(std::span(&clip, 1)); }
  bool IsPlayingNamed(std::string_view name) const;
  void Destroy(std::string_view name);
  void DestroyAll();
  void VolumeDownAndDestroy(std::string_view name);
  void ChangeSmoothVolume(std::string_view name, float target);
  void Pause(std::string_view name);
  bool Resume(std::string_view name);
  void SetVolume(std::string_view name, float volume);
  // Every source of that name at setting × factor, which it keeps for later slider moves.
  void Retune(std::string_view name, float setting, float factor);
  void PauseAll();
  void ResumeAll();
  // Every effect (or every piece of music) at setting × its own factor.
  void SetAllVolume(bool music, float setting);
  // The fade-out and the ramp advance one step; call on each fixed step.
  void FixedStep();
  // One-shots end after their clip's length on the game clock, paused or not.
  void RemoveFinished();
  const std::vector<Source>& Sources() const { return sources_; }

 private:
  Source* First(std::string_view name);
  void Apply(Source& s);
  void Stop(Source& s);

  engine::World* world_ = nullptr;
  float fadeStep_, rampStep_;
  double minimumLife_;
  bool rampEnds_;
  std::vector<Source> sources_;
  engine::VoiceId fading_ = 0;   // the source the fixed step fades out and destroys
  engine::VoiceId ramping_ = 0;  // the source the fixed step ramps towards rampTarget_
  float rampTarget_ = 0;
  bool rampDown_ = false;
};

}  // namespace game
