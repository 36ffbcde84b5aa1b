/*
 * Simulates a stream of particles in short steps and draws it. Text fields are read once over the
 * defaults, then the first frame runs one whole life, and later frames add the world's elapsed
 * time while playing. Advance ages and moves particles, drops the expired and then adds the
 * newborn; Draw changes no state and works out each fade from age alone.
 */
#include "engine/ParticleSystem.h"

#include <cmath>
#include <sstream>

#include <spdlog/spdlog.h>

#include "engine/DrawList.h"
#include "engine/Object.h"
#include "engine/World.h"

namespace engine {

namespace {

constexpr float kStep = 1.0f / 30;
constexpr float kFade = 0.15f;  // the share of a life spent fading in, and again fading out
constexpr size_t kMostParticles = 4000;

// Reads "a b c ..." into floats; false, and nothing changed, unless all of them are there.
template <size_t N>
bool ReadNumbers(std::string_view text, float (&out)[N]) {
  std::istringstream in{std::string(text)};
  float read[N];
  for (float& value : read)
    if (!(in >> value)) return false;
  std::copy(std::begin(read), std::end(read), std::begin(out));
  return true;
}

}  // namespace

void ParticleSystem::OnCreate() {
  const ObjectAttributes& a = GetObject().attributes;
  // Empty text keeps the default silently; unreadable text keeps it too, but is logged.
  const auto number = [&](std::string_view name, float& target) {
    float value[1];
    if (const auto text = a.Field(name); !text.empty() && !ReadNumbers(text, value))
      spdlog::error("{}: the particle field {} is not a number: {}", GetObject().Name(), name, text);
    else if (!text.empty())
      target = value[0];
  };
  const auto pair = [&](std::string_view name, Vec2& target) {
    float value[2];
    if (const auto text = a.Field(name); !text.empty() && !ReadNumbers(text, value))
      spdlog::error("{}: the particle field {} wants two numbers: {}", GetObject().Name(), name, text);
    else if (!text.empty())
      target = {value[0], value[1]};
  };
  number("rate", rate);
  number("life", life);
  number("sway", sway);
  pair("velocity", velocity);
  pair("spread", spread);
  pair("scale", scale);
  // Turns a corner and a size into two corners: "-1000 -100 2000 200" gives -1000, -100, 1000,
  // 100.
  if (const auto text = a.Field("area"); !text.empty()) {
    float box[4];
    if (ReadNumbers(text, box))
      area = {box[0], box[1], box[0] + box[2], box[1] + box[3]};
    else
      spdlog::error("{}: the particle field area wants x y width height: {}", GetObject().Name(), text);
  }
  rate = std::max(rate, 0.0f);
  // Draw divides by life, so it must stay above zero.
  life = std::max(life, kStep);
}

void ParticleSystem::OnFirstFrame() {
  Advance(life);
}

void ParticleSystem::OnFrame() {
  if (playing_) Advance(GetWorld().DeltaTime());
}

// Births come at the end of a step with age 0, so a single six-second step would leave only
// newborns; about 180 short ones spread the ages.
void ParticleSystem::Advance(float seconds) {
  while (seconds > 0) {
    const float dt = std::min(seconds, kStep);
    seconds -= dt;
    for (Particle& p : particles_) {
      p.age += dt;
      p.position.x += (p.velocity.x + sway * std::cos(p.phase + p.age * 1.7f)) * dt;
      p.position.y += p.velocity.y * dt;
    }
    std::erase_if(particles_, [&](const Particle& p) { return p.age >= life; });
    owed_ += rate * dt;
    // The fraction left carries over: at 40 a second a full step owes about 1.33. Births due at
    // the cap are dropped, not saved up.
    for (; owed_ >= 1; owed_ -= 1) Emit();
  }
}

void ParticleSystem::Emit() {
  if (particles_.size() >= kMostParticles) return;
  // The source is the world's shared one, so the number and order of these draws affect a seeded
  // replay.
  Random& random = GetWorld().GetRandom();
  Particle p;
  p.position = {random.Range(area.x0, std::max(area.x1, area.x0 + 0.001f)),
                random.Range(area.y0, std::max(area.y1, area.y0 + 0.001f))};
  p.velocity = {velocity.x + random.Range(-spread.x, spread.x + 0.001f),
                velocity.y + random.Range(-spread.y, spread.y + 0.001f)};
  p.scale = random.Range(scale.x, std::max(scale.y, scale.x + 0.001f));
  p.phase = random.Range(0.0f, 6.2832f);
  particles_.push_back(p);
}

void ParticleSystem::Draw(DrawList& list, const Affine& transform, float alpha) const {
  const Object* shape = GetObject().Find("Particle");
  if (!shape || shape->pictures.empty()) return;
  for (const Particle& p : particles_) {
    const float t = p.age / life;
    // With a life of 6, age 0.45 gives t = 0.075 and a fade of 0.5.
    const float fade = std::min({1.0f, t / kFade, (1 - t) / kFade});
    if (fade <= 0) continue;
    const Affine at = transform * Affine::Make(p.position, 0, {p.scale, p.scale});
    for (const Picture& picture : shape->pictures)
      list.items.push_back(PictureDraw{picture.file, picture.box, at, shape->tint, alpha * shape->alpha * fade});
  }
}

}  // namespace engine
