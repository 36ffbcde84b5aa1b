/*
 * Keeps a list of started sounds and passes each change on to the world's sound device. A source
 * enters the list through Play and leaves it when it is destroyed by name, faded out or past its
 * end, and its voice is stopped on the way. Fades and ramps are remembered by voice id rather than
 * by pointer, because the list moves its sources as it grows and shrinks; id 0 means that none is
 * under way. The caller has to run FixedStep and RemoveFinished regularly.
 */
#include "game/sound/SoundPool.h"

#include <algorithm>

namespace game {

namespace {
std::string File(Clip clip) {
  return "sounds/" + std::string(clip.name) + ".ogg";
}
}  // namespace

void SoundPool::Play(Clip clip, float setting, float factor, bool loop, bool music, double linger) {
  if (!world_) return;
  engine::SoundDevice& device = world_->Sound();
  Source s;
  s.clip = clip;
  s.factor = factor;
  // Only the played volume is clamped; the factor is kept as given. With setting 0.5 and factor 3
  // it plays at 1, and a later setting of 0.2 gives 0.6.
  s.volume = std::clamp(setting * factor, 0.0f, 1.0f);
  s.loop = loop;
  s.music = music;
  s.voice = device.Play(File(clip), s.volume, loop);
  // The minimum life counts from the start and includes the linger: a 0.4 s clip with no linger
  // and a minimum of 2 ends 2 s from now.
  s.ends = world_->Time() + std::max<double>(device.Length(File(clip)) + linger, minimumLife_);
  sources_.push_back(s);
}

// A source counts until it is removed, so a paused or lingering one still matches. An empty span
// matches nothing.
bool SoundPool::IsPlaying(std::span<const Clip> clips) const {
  return std::ranges::any_of(sources_,
                             [&](const Source& s) { return std::ranges::find(clips, s.clip) != clips.end(); });
}

bool SoundPool::IsPlayingNamed(std::string_view name) const {
  return std::ranges::any_of(sources_, [&](const Source& s) { return s.clip.name == name; });
}

// Gives the oldest source of that name, as Play appends. The pointer holds only until sources_
// next changes.
SoundPool::Source* SoundPool::First(std::string_view name) {
  for (auto& s : sources_)
    if (s.clip.name == name) return &s;
  return nullptr;
}

void SoundPool::Apply(Source& s) {
  if (!world_) return;
  // The stored volume may lie outside 0 to 1 after a fade step or a retune, so the device gets a
  // clamped copy.
  world_->Sound().SetVolume(s.voice, std::clamp(s.volume, 0.0f, 1.0f));
}

// Silences the voice only; the callers take the source off the list.
void SoundPool::Stop(Source& s) {
  if (world_) world_->Sound().Stop(s.voice);
}

void SoundPool::Destroy(std::string_view name) {
  std::erase_if(sources_, [&](Source& s) {
    if (s.clip.name != name) return false;
    Stop(s);
    return true;
  });
}

// The destructor comes through here too, so the world must outlive the pool.
void SoundPool::DestroyAll() {
  for (auto& s : sources_) Stop(s);
  sources_.clear();
}

void SoundPool::VolumeDownAndDestroy(std::string_view name) {
  if (Source* s = First(name)) fading_ = s->voice;
}

void SoundPool::ChangeSmoothVolume(std::string_view name, float target) {
  Source* s = First(name);
  if (!s) {
    if (rampEnds_) rampTarget_ = target;
    return;
  }
  ramping_ = s->voice;
  rampTarget_ = target;
  rampDown_ = s->volume > target;
}

void SoundPool::Pause(std::string_view name) {
  for (auto& s : sources_) {
    if (s.clip.name != name) continue;
    s.paused = true;
    if (world_) world_->Sound().SetPaused(s.voice, true);
  }
}

// True means that a source of that name exists, even if it was not paused; false tells the caller
// that there is nothing to resume.
bool SoundPool::Resume(std::string_view name) {
  Source* s = First(name);
  if (!s) return false;
  if (s->paused) {
    s->paused = false;
    if (world_) world_->Sound().SetPaused(s->voice, false);
  }
  return true;
}

void SoundPool::SetVolume(std::string_view name, float volume) {
  for (auto& s : sources_) {
    if (s.clip.name != name) continue;
    s.volume = volume;
    Apply(s);
  }
}

void SoundPool::Retune(std::string_view name, float setting, float factor) {
  for (auto& s : sources_) {
    if (s.clip.name != name) continue;
    s.factor = factor;
    s.volume = setting * factor;
    Apply(s);
  }
}

void SoundPool::PauseAll() {
  if (!world_) return;
  for (auto& s : sources_) {
    s.paused = true;
    world_->Sound().SetPaused(s.voice, true);
  }
}

void SoundPool::ResumeAll() {
  if (!world_) return;
  for (auto& s : sources_) {
    s.paused = false;
    world_->Sound().SetPaused(s.voice, false);
  }
}

void SoundPool::SetAllVolume(bool music, float setting) {
  for (auto& s : sources_) {
    if (s.music != music) continue;
    s.volume = setting * s.factor;
    Apply(s);
  }
}

void SoundPool::FixedStep() {
  const auto find = [&](engine::VoiceId id) -> Source* {
    for (auto& s : sources_)
      if (s.voice == id) return &s;
    return nullptr;
  };
  if (Source* s = fading_ ? find(fading_) : nullptr) {
    // The source goes on the step after its volume reaches 0 or less: from 0.1 with a step of 0.04
    // it plays at 0.06, 0.02 and 0, and the fourth step removes it.
    if (s->volume > 0) {
      s->volume -= fadeStep_;
      Apply(*s);
    } else {
      const engine::VoiceId id = fading_;
      fading_ = 0;
      // Matched by voice, so other sources of the same name play on.
      std::erase_if(sources_, [&](Source& x) {
        if (x.voice != id) return false;
        Stop(x);
        return true;
      });
    }
  }
  // Looked up afresh, since the erase above may have moved or removed the source.
  if (Source* s = ramping_ ? find(ramping_) : nullptr) {
    // The direction is fixed when the ramp starts, so a step past the target does not turn it
    // back: from 0.5 towards 0.8 by 0.2 it goes to 0.7, then rests at 0.9.
    if (s->volume > rampTarget_ && rampDown_) {
      s->volume -= rampStep_;
      Apply(*s);
    } else if (s->volume < rampTarget_ && !rampDown_) {
      s->volume += rampStep_;
      Apply(*s);
    } else if (rampEnds_) {
      ramping_ = 0;
    }
  }
}

void SoundPool::RemoveFinished() {
  if (!world_) return;
  const double now = world_->Time();
  std::erase_if(sources_, [&](Source& s) {
    // Loops stay until they are destroyed; a one-shot goes as soon as the clock reaches its end
    // time.
    if (s.loop || s.ends > now) return false;
    Stop(s);
    return true;
  });
}

}  // namespace game
