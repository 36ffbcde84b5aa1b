// Runs one of the story's little films: at scene load it covers the screen in black and lays the film out as one
// timeline of steps at fixed seconds (fades, subtitles, voices, camera views, the next scene). Escape or a tap asks
// to skip; the intro and the endings each say what a first and a second request do.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Tween.h"

namespace engine {
class Label;
class Object;
class Skeleton;
}  // namespace engine

namespace frontend {

class FilmDirector : public engine::Component {
 public:
  void OnCreate() override;
  void OnFrame() override;
  const engine::HandlerTable* Handlers() const override;

  // A request to skip: Escape going down, or a tap on the film.
  void Exit();

  // The film's steps, kept so that a skip can stop them; the skip mark is on screen.
  bool TimelineRunning() const { return timeline_ && !timeline_->Finished(); }
  bool BackShowing() const { return backShowing_; }

 protected:
  class Timeline {
   public:
    explicit Timeline(engine::Sequence& sequence) : sequence_(sequence) {}
    void At(float seconds, std::function<void()> step) { sequence_.InsertCallback(seconds, std::move(step)); }

   private:
    engine::Sequence& sequence_;
  };

  // Runs before the timeline is laid out: hide what enters later, start the music.
  virtual void Prepare() {}
  virtual void Lay(Timeline& timeline) = 0;
  // Whether a first request leaves at once; otherwise it shows the skip mark and a second leaves.
  virtual bool ExitsAtOnce() const = 0;
  // Shows the skip mark. It must lower backShowing_ again when the mark stops counting as shown.
  virtual void ShowSkipMark() = 0;
  // Leaves the film for good: the timeline has already been stopped.
  virtual void DoExit() = 0;

  // A named object of the scene, inactive ones included; a missing one is logged and replaced by a spare.
  engine::Object& Need(std::string_view name);
  engine::Skeleton* NeedSkeleton(std::string_view name);
  void Play(std::unique_ptr<engine::Tween> tween);
  void FadeFromBlack();
  void FadeToBlack();
  // The texts of the keys, joined by a space, on the subtitle band; no keys clear it.
  void Subtitles(std::initializer_list<std::string_view> keys);
  // The end of the film: no request is heard after it.
  void Leave(std::function<void()> go);

  engine::Object* fade_ = nullptr;
  engine::Object* fastForward_ = nullptr;
  engine::Label* subs_ = nullptr;
  bool backShowing_ = false;

 private:
  engine::Handle<engine::Tween> timeline_;
  engine::Object* spare_ = nullptr;
  bool leaving_ = false;
};

}  // namespace frontend
