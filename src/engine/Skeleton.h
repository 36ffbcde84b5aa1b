// A jointed figure or machine: named bones under one object, posed by keyframed animations kept in its scene file.
// One animation plays at a time on the main track; when it ends, listeners hear its name and may start another at
// once. A second track can lay another animation over it (a lamp blinking on a sweeping head): its bones follow it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {

class Skeleton : public Component {
 public:
  struct Track {
    std::string bone;
    std::string property;  // rotate, x, y, scale, alpha
    std::vector<std::pair<float, float>> keys;
  };
  struct Animation {
    float duration = 1;
    bool loop = false;
    std::vector<Track> tracks;
  };

  void Configure(const nlohmann::json& data);
  void OnCreate() override;
  void OnLateFrame() override;

  // Starts an animation from its beginning. An unknown name is logged and changes nothing.
  void Play(const std::string& animation, bool loop = false);
  // Starts it after the current one ends, or after a delay when nothing loops.
  void Queue(const std::string& animation, bool loop, float delay);
  const std::string& Current() const { return current_; }
  // The main track's clock, wrapped at each loop, in the animation's own seconds.
  float Time() const { return time_; }
  // The overlay track: 1 lays an animation over the main one; 0 is the main track itself.
  void Play(int track, const std::string& animation, bool loop);
  bool Playing(int track) const;
  float Time(int track) const { return track == 0 ? time_ : overlay_.time; }
  // Empties the track at once; its bones go back to their rest pose (or to the main track's).
  void Clear(int track);
  bool Has(const std::string& animation) const { return animations_.contains(animation); }
  float timeScale = 1;
  // The whole figure's alpha, applied to every bone.
  void SetAlpha(float alpha);
  float Alpha() const { return alpha_; }
  void OnComplete(std::function<void(const std::string&)> listener) { listeners_.push_back(std::move(listener)); }

 private:
  struct Rest {
    float x = 0, y = 0, rotation = 0, scale = 1, alpha = 1;
  };
  void Pose();
  Object* Bone(const std::string& name);

  std::map<std::string, Animation> animations_;
  std::string default_;
  std::string current_;
  float time_ = 0;
  bool loop_ = false;
  bool ended_ = false;
  float alpha_ = 1;
  std::map<std::string, Handle<Object>> bones_;
  std::map<std::string, Rest> rest_;
  std::vector<std::function<void(const std::string&)>> listeners_;
  struct Queued {
    std::string animation;
    bool loop = false;
    float delay = 0;
  };
  std::vector<Queued> queue_;
  struct Overlay {
    std::string animation;
    float time = 0;
    bool loop = false;
  } overlay_;
  void PoseTrack(const Animation& animation, float time);
};

}  // namespace engine
