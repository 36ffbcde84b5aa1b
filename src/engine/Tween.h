// Values that change over time: fades, moves, scales, colours. A tween reads its start value when it first runs and
// always runs to its end unless killed; several on one property all run, in the order they were made.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Handle.h"

namespace engine {

class Object;

enum class Ease { Default, Linear, InSine, OutSine, InCubic, OutCubic, InOutSine };
float Eased(Ease ease, float t);

class Tween : public Lifetime {
 public:
  ~Tween() override = default;
  Tween& SetEase(Ease ease) {
    ease_ = ease;
    return *this;
  }
  Tween& SetDelay(float seconds) {
    delay_ = seconds;
    return *this;
  }
  Tween& OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
  }
  // The tween stops taking part when this is gone: callbacks into a destroyed object are dropped.
  Tween& SetOwner(const Lifetime* owner);

  float Duration() const { return duration_; }
  bool Finished() const { return finished_; }
  void Pause() { paused_ = true; }
  void Play() { paused_ = false; }
  bool Paused() const { return paused_; }
  // Stops it where it is; with complete, jumps to the end and runs the completion first.
  void Kill(bool complete = false);

  // Advances by seconds; true once it has ended (completed or killed).
  bool Advance(float seconds);
  bool OwnerGone() const;

 protected:
  explicit Tween(float duration) : duration_(duration) {}
  virtual void Begin() {}
  virtual void Apply(float progress) = 0;  // progress in [0, 1], already eased
  virtual void Rewind() { began_ = false; }
  // At its end: true when it starts over instead of ending (a looping sequence).
  virtual bool LoopAgain() { return false; }
  friend class Sequence;

  float duration_ = 0;
  float elapsed_ = 0;
  float delay_ = 0;
  bool began_ = false;
  bool finished_ = false;
  bool paused_ = false;
  bool hasOwner_ = false;
  Ease ease_ = Ease::Default;
  std::function<void()> onComplete_;
  std::weak_ptr<const bool> owner_;
  Handle<const Lifetime> ownerHandle_;
};

template <class T>
class ValueTween final : public Tween {
 public:
  ValueTween(std::function<T()> get, std::function<void(T)> set, T to, float duration)
      : Tween(duration), get_(std::move(get)), set_(std::move(set)), to_(to) {}

 private:
  void Begin() override { from_ = get_(); }
  void Apply(float p) override { set_(Mix(from_, to_, p)); }
  static float Mix(float a, float b, float p) { return Lerp(a, b, p); }
  static Vec2 Mix(Vec2 a, Vec2 b, float p) { return {Lerp(a.x, b.x, p), Lerp(a.y, b.y, p)}; }
  static Color Mix(Color a, Color b, float p) {
    return {Lerp(a.r, b.r, p), Lerp(a.g, b.g, p), Lerp(a.b, b.b, p), Lerp(a.a, b.a, p)};
  }
  std::function<T()> get_;
  std::function<void(T)> set_;
  T from_{};
  T to_;
};

// Tweens and callbacks laid out in time, looped N times or for ever (-1). It can be extended until it first runs.
class Sequence final : public Tween {
 public:
  Sequence() : Tween(0) {}
  Sequence& Append(std::unique_ptr<Tween> tween);
  Sequence& Join(std::unique_ptr<Tween> tween);  // starts with the last appended one
  Sequence& Insert(float at, std::unique_ptr<Tween> tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float at, std::function<void()> callback);
  Sequence& SetLoops(int loops) {
    loops_ = loops;
    return *this;
  }

 private:
  struct Entry {
    float start = 0;
    std::unique_ptr<Tween> tween;
    std::function<void()> callback;
    bool done = false;
  };
  void Apply(float progress) override;
  void Rewind() override;
  bool LoopAgain() override;
  float AppendPoint() const { return duration_; }
  bool Endless() const { return loops_ < 0; }

  std::vector<Entry> entries_;
  float lastStart_ = 0;
  float position_ = 0;  // time within the current loop
  int loops_ = 1;
  int loopsDone_ = 0;
  friend class Tweens;
};

// Every running tween of the world, advanced once a frame after the routines.
class Tweens {
 public:
  Tween& Play(std::unique_ptr<Tween> tween);
  template <class T>
  Tween& Play(std::unique_ptr<T> tween) {
    return Play(std::unique_ptr<Tween>(std::move(tween)));
  }
  void Update(float seconds);
  void Clear() { running_.clear(), starting_.clear(); }
  size_t Count() const { return running_.size() + starting_.size(); }
  // Something is on its way that ends within that many seconds: a move, a fade. Loops that never end do not count.
  bool Settling(float withinSeconds) const;

 private:
  std::vector<std::unique_ptr<Tween>> running_;
  std::vector<std::unique_ptr<Tween>> starting_;  // made during an update: they begin at the next one
  bool updating_ = false;
};

// Tweens of an object's properties. They belong to the object and end with it.
std::unique_ptr<Tween> AlphaTo(Object& object, float alpha, float seconds);
std::unique_ptr<Tween> GroupAlphaTo(Object& object, float alpha, float seconds);
std::unique_ptr<Tween> MoveTo(Object& object, Vec2 position, float seconds);  // local position
std::unique_ptr<Tween> MoveWorldTo(Object& object, Vec2 position, float seconds);
std::unique_ptr<Tween> ScaleTo(Object& object, Vec2 scale, float seconds);
std::unique_ptr<Tween> RotateTo(Object& object, float degrees, float seconds);
std::unique_ptr<Tween> TintTo(Object& object, Color color, float seconds);
std::unique_ptr<Tween> FloatTo(const Lifetime* owner, std::function<float()> get, std::function<void(float)> set,
                               float to, float seconds);

}  // namespace engine
