/*
 * Poses bones from keyframes, working from a rest pose recorded for each bone rather than from the
 * last frame's pose. Configure reads the animations, OnCreate looks up their bones and starts the
 * default one, and OnLateFrame moves both tracks' clocks by the world's delta time. A change to a
 * clock or track ends in Pose, which resets the bones, then applies the main animation and the
 * overlay, in that order.
 */
#include "engine/Skeleton.h"

#include <spdlog/spdlog.h>

#include "engine/Object.h"
#include "engine/World.h"

namespace engine {

namespace {

// Interpolates linearly between keys, which must be in ascending time, and holds the end values
// outside them: keys (0, 0) and (2, 10) give 2.5 at 0.5 and 10 at 3. Two keys at one time make a
// step.
float Sample(const std::vector<std::pair<float, float>>& keys, float t) {
  if (keys.empty()) return 0;
  if (t <= keys.front().first) return keys.front().second;
  for (size_t i = 1; i < keys.size(); ++i) {
    if (t <= keys[i].first) {
      const auto [t0, v0] = keys[i - 1];
      const auto [t1, v1] = keys[i];
      return t1 <= t0 ? v1 : Lerp(v0, v1, (t - t0) / (t1 - t0));
    }
  }
  return keys.back().second;
}

}  // namespace

void Skeleton::Configure(const nlohmann::json& data) {
  default_ = data.value("default", "");
  // Held in a named variable because items() only refers to the object it walks; a temporary would
  // be gone before the loop ran.
  const nlohmann::json animations = data.value("animations", nlohmann::json::object());
  for (const auto& [name, a] : animations.items()) {
    Animation animation;
    animation.duration = a.value("duration", 1.0f);
    animation.loop = a.value("loop", false);
    for (const auto& t : a.value("tracks", nlohmann::json::array())) {
      // at() throws on a missing entry, so bone, property and keys are required, while duration,
      // loop and tracks have defaults.
      Track track{t.at("bone").get<std::string>(), t.at("property").get<std::string>(), {}};
      for (const auto& k : t.at("keys")) track.keys.emplace_back(k.at(0).get<float>(), k.at(1).get<float>());
      animation.tracks.push_back(std::move(track));
    }
    animations_[name] = std::move(animation);
  }
}

Object* Skeleton::Bone(const std::string& name) {
  auto it = bones_.find(name);
  // A missing or destroyed bone leaves an empty handle, so it is searched for again at the next
  // call.
  if (it != bones_.end() && it->second) return it->second.Get();
  Object* bone = name == GetObject().Name() ? &GetObject() : GetObject().FindDeep(name);
  bones_[name] = bone;
  // The rest pose is taken once, before Pose first moves the bone; taken again later, it would
  // make an animated pose the new rest.
  if (bone && !rest_.contains(name))
    rest_[name] = {bone->position.x, bone->position.y, bone->rotation, bone->scale.x, bone->alpha};
  return bone;
}

void Skeleton::OnCreate() {
  for (const auto& [name, animation] : animations_)
    for (const auto& track : animation.tracks) Bone(track.bone);
  // An animation started before this call is kept instead of the default.
  if (!default_.empty() && current_.empty())
    Play(default_, animations_.contains(default_) && animations_[default_].loop);
}

void Skeleton::Play(const std::string& animation, bool loop) {
  if (!animations_.contains(animation)) {
    spdlog::error("{} has no animation \"{}\"", GetObject().Name(), animation);
    return;
  }
  current_ = animation;
  ended_ = false;
  loop_ = loop;
  time_ = 0;
  Pose();
}

void Skeleton::Queue(const std::string& animation, bool loop, float delay) {
  queue_.push_back({animation, loop, delay});
}

// Pose multiplies from the rest alpha, so repeated calls do not compound: a rest alpha of 0.8 at
// 0.5 stays 0.4.
void Skeleton::SetAlpha(float alpha) {
  alpha_ = alpha;
  Pose();
}

void Skeleton::Pose() {
  // Every bone starts from its rest pose, so an animation that leaves a bone alone shows it as drawn.
  for (auto& [name, rest] : rest_) {
    if (Object* bone = Bone(name)) {
      bone->position = {rest.x, rest.y};
      bone->rotation = rest.rotation;
      bone->scale = {rest.scale, rest.scale};
      bone->alpha = rest.alpha * alpha_;
    }
  }
  if (const auto it = animations_.find(current_); it != animations_.end()) PoseTrack(it->second, time_);
  if (const auto it = animations_.find(overlay_.animation); it != animations_.end())
    PoseTrack(it->second, overlay_.time);
}

// Values are relative to the rest pose: a rest rotation of 30 with a key of 15 gives 45. They are
// assigned, not added to what is there, so the overlay replaces the main track on a property both
// animate.
void Skeleton::PoseTrack(const Animation& animation, float time) {
  for (const Track& track : animation.tracks) {
    Object* bone = Bone(track.bone);
    if (!bone) continue;
    const Rest& rest = rest_[track.bone];
    const float v = Sample(track.keys, time);
    if (track.property == "rotate")
      bone->rotation = rest.rotation + v;
    else if (track.property == "x")
      bone->position.x = rest.x + v;
    else if (track.property == "y")
      bone->position.y = rest.y + v;
    else if (track.property == "scale")
      bone->scale = {rest.scale * v, rest.scale * v};
    else if (track.property == "alpha")
      bone->alpha = rest.alpha * v * alpha_;
  }
}

void Skeleton::Play(int track, const std::string& animation, bool loop) {
  if (track == 0) return Play(animation, loop);
  if (!animations_.contains(animation)) {
    spdlog::error("{} has no animation \"{}\"", GetObject().Name(), animation);
    return;
  }
  overlay_ = {animation, 0, loop};
  Pose();
}

bool Skeleton::Playing(int track) const {
  // A finished main animation keeps its name and last pose, so ended_ has to tell it from a
  // running one.
  if (track == 0) return !current_.empty() && !ended_;
  return !overlay_.animation.empty();
}

// Listeners are not called, and queued animations stay queued.
void Skeleton::Clear(int track) {
  if (track == 0) {
    current_.clear();
    ended_ = false;
    time_ = 0;
  } else {
    overlay_ = {};
  }
  Pose();
}

void Skeleton::OnLateFrame() {
  if (!overlay_.animation.empty()) {
    const Animation& animation = animations_[overlay_.animation];
    overlay_.time += GetWorld().DeltaTime() * timeScale;
    if (overlay_.time >= animation.duration) {
      if (overlay_.loop && animation.duration > 0)
        overlay_.time = std::fmod(overlay_.time, animation.duration);
      else
        overlay_ = {};
    }
    // With the main track idle, nothing below would show the overlay's progress or its removal.
    if (current_.empty() || ended_) Pose();
  }
  if (current_.empty() || ended_) return;
  const Animation& animation = animations_[current_];
  time_ += GetWorld().DeltaTime() * timeScale;
  if (time_ < animation.duration) {
    Pose();
    return;
  }
  if (loop_) {
    // The remainder carries into the next loop: 2.3 in a 2 second animation becomes 0.3. A zero
    // duration would make fmod return NaN.
    time_ = animation.duration > 0 ? std::fmod(time_, animation.duration) : 0;
    Pose();
    return;
  }
  time_ = animation.duration;
  Pose();
  // Set before the queue and the listeners run, because Play clears it for the animation that
  // follows.
  ended_ = true;
  // Copied because Play overwrites current_, and listeners must hear the name that ended.
  const std::string finished = current_;
  if (!queue_.empty()) {
    const Queued next = queue_.front();
    queue_.erase(queue_.begin());
    Play(next.animation, next.loop);
  }
  // Listeners may start another animation; a copy keeps the list safe if one adds a listener.
  const auto listeners = listeners_;
  for (const auto& listener : listeners) listener(finished);
}

}  // namespace engine
