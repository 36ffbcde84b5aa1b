// The one random source of the game, seeded, so that the same seed and inputs replay the same game.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 1) : engine_(seed) {}
  void Seed(uint64_t seed) { engine_.seed(seed); }
  // A whole number in [low, high), as a game die: Range(0, 100) < 30 is a 30% chance.
  int Range(int low, int high) {
    if (high <= low) return low;
    return std::uniform_int_distribution<int>(low, high - 1)(engine_);
  }
  // A number in [low, high).
  float Range(float low, float high) { return std::uniform_real_distribution<float>(low, high)(engine_); }
  float Value() { return Range(0.0f, 1.0f); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace engine
