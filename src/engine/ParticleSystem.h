// A stream of small pictures, such as falling snow: each particle is a copy of the object's child "Particle",
// born at a random point of the emitter's area, drifting at its own speed, and fading in and out over its life.
// Paused, the particles hang where they are; played again, they go on. The first frame fills the air at once, as
// if the stream had always been running.
//
// Fields, as text: rate (particles a second), life (seconds), area ("x y width height" in the object's units),
// velocity ("x y" in units a second), spread ("x y", the most by which one particle's velocity differs), sway
// (units of side-to-side drift), scale ("smallest largest").
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Geometry.h"

namespace engine {

class ParticleSystem : public Component {
 public:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0;
    float scale = 1;
    float phase = 0;
  };

  float rate = 40;
  float life = 6;
  Box area{-1000, -100, 1000, 100};
  Vec2 velocity{0, 120};
  Vec2 spread{20, 30};
  float sway = 20;
  Vec2 scale{0.6f, 1.2f};

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void Draw(DrawList& list, const Affine& transform, float alpha) const override;

  void Play() { playing_ = true; }
  void Pause() { playing_ = false; }
  bool Playing() const { return playing_; }
  const std::vector<Particle>& Particles() const { return particles_; }
  // Moves the stream on by so many seconds, in steps of at most a thirtieth.
  void Advance(float seconds);

 private:
  void Emit();
  bool playing_ = true;
  float owed_ = 0;  // particles due but not yet born
  std::vector<Particle> particles_;
};

}  // namespace engine
