/*
 * Advances values over time and arranges them into timelines. Tweens::Update calls Advance on the
 * running tweens; it waits out the delay, calls Begin before the first step, then hands eased
 * progress to Apply. A ValueTween passes the mixed value to its setter there, while a Sequence
 * advances its members through the same Advance. Once an owner is gone, Advance ends the tween
 * without writing or running its completion.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/Object.h"

namespace engine {

// Progress outside [0, 1] is clamped. Default falls through to the last line, which starts fast
// and slows down: 0.5 gives 0.75.
float Eased(Ease ease, float t) {
  constexpr float kHalfPi = 1.57079633f;
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kHalfPi);
    case Ease::OutSine:
      return std::sin(t * kHalfPi);
    case Ease::InOutSine:
      return -(std::cos(2 * kHalfPi * t) - 1) / 2;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1 - std::pow(1 - t, 3.0f);
    case Ease::Default:
      break;
  }
  return 1 - (1 - t) * (1 - t);  // out-quad
}

Tween& Tween::SetOwner(const Lifetime* owner) {
  // Tells a tween that never had an owner from one whose owner was destroyed: the handle is empty
  // in both cases, but only the second must end.
  hasOwner_ = owner != nullptr;
  ownerHandle_ = Handle<const Lifetime>(owner);
  return *this;
}

bool Tween::OwnerGone() const {
  return hasOwner_ && !ownerHandle_;
}

void Tween::Kill(bool complete) {
  if (finished_) return;
  if (complete) {
    // A tween killed before its first step has not read its start value yet.
    if (!began_) Begin();
    began_ = true;
    Apply(1);
    if (onComplete_) onComplete_();
  }
  finished_ = true;
}

bool Tween::Advance(float seconds) {
  if (finished_) return true;
  // Checked before the pause, so a paused tween whose owner is gone still finishes and can be
  // erased.
  if (OwnerGone()) {
    finished_ = true;
    return true;
  }
  if (paused_) return false;
  if (delay_ > 0) {
    delay_ -= seconds;
    if (delay_ > 0) return false;
    // Time left over from the delay counts towards the run: a delay of 0.3 advanced by 0.5 leaves
    // 0.2.
    seconds = -delay_;
    delay_ = 0;
  }
  if (!began_) {
    Begin();
    began_ = true;
  }
  elapsed_ += seconds;
  // A zero duration completes on the first step and avoids dividing by zero.
  const float t = duration_ <= 0 ? 1 : std::min(elapsed_ / duration_, 1.0f);
  Apply(Eased(ease_, t));
  // Apply can run code that kills this tween; the completion must then not run from here as well.
  if (t < 1 || finished_) return finished_;
  if (LoopAgain()) {
    elapsed_ = 0;
    return false;
  }
  finished_ = true;
  if (onComplete_) onComplete_();
  return true;
}

Sequence& Sequence::Append(std::unique_ptr<Tween> tween) {
  // Join reuses this start. Intervals and callbacks do not move it, so a Join after them still
  // starts with the last appended tween.
  lastStart_ = AppendPoint();
  return Insert(lastStart_, std::move(tween));
}

Sequence& Sequence::Join(std::unique_ptr<Tween> tween) {
  return Insert(lastStart_, std::move(tween));
}

Sequence& Sequence::Insert(float at, std::unique_ptr<Tween> tween) {
  // Delay and duration are read here, so both must be set before the tween is added. A 1 second
  // tween with a 0.5 delay, inserted at 2, extends the sequence to 3.5.
  duration_ = std::max(duration_, at + tween->delay_ + tween->Duration());
  entries_.push_back({at, std::move(tween), {}});
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  duration_ += seconds;
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  return InsertCallback(AppendPoint(), std::move(callback));
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
  duration_ = std::max(duration_, at);
  entries_.push_back({at, nullptr, std::move(callback)});
  return *this;
}

void Sequence::Rewind() {
  Tween::Rewind();
  position_ = 0;
  for (auto& e : entries_) {
    e.done = false;
    // The base Rewind only clears began_, so the clock and finished flag are reset here; the
    // member then reads its start value afresh.
    if (e.tween) {
      e.tween->elapsed_ = 0;
      e.tween->finished_ = false;
      e.tween->Rewind();
    }
  }
}

// A sequence's own progress is linear in time; each member eases itself.
void Sequence::Apply(float progress) {
  const float target = progress * duration_;
  const float step = target - position_;
  position_ = target;
  for (auto& e : entries_) {
    // Entries are visited in the order they were added, not by start time, so callbacks passed in
    // one step fire in that order.
    if (e.done || target < e.start) continue;
    if (e.callback) {
      // Marked first, so a callback that completes this sequence through Kill is not run a second
      // time.
      e.done = true;
      e.callback();
      continue;
    }
    // A member gets only the time since its own start: stepping from 0.95 to 1.05 gives one
    // starting at 1 just 0.05.
    const float local = std::min(step, target - e.start);
    e.done = e.tween->Advance(std::max(local, 0.0f));
  }
}

bool Sequence::LoopAgain() {
  // The count includes the first run: with 3 loops the sequence starts over twice. A negative
  // count never ends.
  if (loops_ >= 0 && ++loopsDone_ >= loops_) return false;
  Rewind();
  began_ = true;
  return true;
}

// The returned reference is valid until the tween is erased, after it finishes, or Clear is
// called.
Tween& Tweens::Play(std::unique_ptr<Tween> tween) {
  Tween& ref = *tween;
  // A sequence runs on linear time; its members ease themselves.
  if (auto* sequence = dynamic_cast<Sequence*>(tween.get())) sequence->ease_ = Ease::Linear;
  (updating_ ? starting_ : running_).push_back(std::move(tween));
  return ref;
}

bool Tweens::Settling(float withinSeconds) const {
  const auto settling = [&](const std::unique_ptr<Tween>& t) {
    if (t->Finished() || t->Paused() || t->OwnerGone()) return false;
    if (const auto* s = dynamic_cast<const Sequence*>(t.get()); s && s->Endless()) return false;
    return t->Duration() <= withinSeconds;
  };
  return std::ranges::any_of(running_, settling) || std::ranges::any_of(starting_, settling);
}

void Tweens::Update(float seconds) {
  updating_ = true;
  // Callbacks may call Play here; updating_ sends those tweens to starting_, so running_ does not
  // grow during the loop.
  for (size_t i = 0; i < running_.size(); ++i) running_[i]->Advance(seconds);
  updating_ = false;
  std::erase_if(running_, [](const auto& t) { return t->Finished(); });
  for (auto& t : starting_) running_.push_back(std::move(t));
  starting_.clear();
}

namespace {

template <class T>
std::unique_ptr<Tween> Make(Object& o, std::function<T()> get, std::function<void(T)> set, T to, float seconds) {
  auto tween = std::make_unique<ValueTween<T>>(std::move(get), std::move(set), to, seconds);
  tween->SetOwner(&o);
  return tween;
}

// A tween of one of the object's own fields; it stops touching the field once the object is gone.
template <class T>
std::unique_ptr<Tween> FieldTo(Object& o, T Object::*field, T to, float seconds) {
  // The lambdas hold a handle rather than a reference, so neither touches the object once it is
  // destroyed.
  Handle<Object> h(o);
  return Make<T>(
      o, [h, field] { return h ? (*h).*field : T{}; },
      [h, field](T v) {
        if (h) (*h).*field = v;
      },
      to, seconds);
}

}  // namespace

std::unique_ptr<Tween> AlphaTo(Object& o, float alpha, float seconds) {
  return FieldTo(o, &Object::alpha, alpha, seconds);
}

std::unique_ptr<Tween> GroupAlphaTo(Object& o, float alpha, float seconds) {
  return FieldTo(o, &Object::groupAlpha, alpha, seconds);
}

std::unique_ptr<Tween> MoveTo(Object& o, Vec2 position, float seconds) {
  return FieldTo(o, &Object::position, position, seconds);
}

// Reads and writes the position in world space at each step, unlike MoveTo, which changes the
// local field.
std::unique_ptr<Tween> MoveWorldTo(Object& o, Vec2 position, float seconds) {
  Handle<Object> h(o);
  return Make<Vec2>(
      o, [h] { return h ? h->WorldPosition() : Vec2{}; },
      [h](Vec2 v) {
        if (h) h->SetWorldPosition(v);
      },
      position, seconds);
}

std::unique_ptr<Tween> ScaleTo(Object& o, Vec2 scale, float seconds) {
  return FieldTo(o, &Object::scale, scale, seconds);
}

// Interpolates the plain number, not the shortest turn: from 350 to 10 it sweeps back through 340
// degrees.
std::unique_ptr<Tween> RotateTo(Object& o, float degrees, float seconds) {
  return FieldTo(o, &Object::rotation, degrees, seconds);
}

std::unique_ptr<Tween> TintTo(Object& o, Color color, float seconds) {
  return FieldTo(o, &Object::tint, color, seconds);
}

// A null owner is allowed; the tween then runs until it ends or is killed, and whatever get and
// set capture must live that long.
std::unique_ptr<Tween> FloatTo(const Lifetime* owner, std::function<float()> get, std::function<void(float)> set,
                               float to, float seconds) {
  auto tween = std::make_unique<ValueTween<float>>(std::move(get), std::move(set), to, seconds);
  tween->SetOwner(owner);
  return tween;
}

}  // namespace engine
