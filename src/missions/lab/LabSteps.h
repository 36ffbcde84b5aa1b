// The few steps every room of the Lab repeats: the game's words for its facts, the lab's world units, and the looping
// tweens that keep the lab's creatures moving.
#pragma once

#include <string_view>

#include "engine/Geometry.h"
#include "engine/Handle.h"
#include "engine/Tween.h"
#include "game/room/Facts.h"

namespace engine {
class Object;
class Random;
class World;
}  // namespace engine

namespace missions::lab {

// Canvas units in one unit of the lab's world positions.
inline constexpr float WORLD_UNIT = 100;

using game::Controller;
using game::FadeAwaySound;
using game::Is;
using game::Overlay;
using game::Set;
using game::StopSound;
using game::Won;

// A scene object's world position from the lab's units.
inline engine::Vec2 World(float x, float y) {
  return {x * WORLD_UNIT, y * WORLD_UNIT};
}

// Plays a tween owned by the component, so its callbacks end with the room.
engine::Tween& PlayOwned(engine::World& world, const engine::Lifetime& owner, std::unique_ptr<engine::Tween> tween);

// For ever: up (or down) to world y `to`, rest, back to where it started, rest. The times are whole seconds drawn
// once: the move there 4 to 7, the rests 3 to 6, the way back 3 to 7; both moves ease out.
engine::Tween& Float(engine::World& world, const engine::Lifetime& owner, engine::Object& object, float to);

}  // namespace missions::lab
