/*
 * Shows picture 1, hides the other two, then loops without end, fading from one picture to the
 * next after each random wait.
 */
#include "missions/war/FlameCycle.h"

#include "game/room/Fades.h"

namespace missions::war {

namespace Tools = game::Tools;

// The strings come by value because the routine still needs them after its waits, when the
// caller's may be gone.
engine::Routine FlameCycle(engine::Random& random, std::string base, std::string parent) {
  const auto name = [&](int i) { return base + std::to_string(i); };
  Tools::FadeInSprite(name(1), parent, 0);
  Tools::InitSpriteFadedOut(name(2));
  Tools::InitSpriteFadedOut(name(3));
  int i = 1;
  while (true) {
    co_await engine::Seconds(random.Range(0.5f, 2.0f));
    Tools::FadeOutSprite(name(i), true, 0.5f);
    // Steps 1 to 2, 2 to 3, and 3 back to 1.
    i = i % 3 + 1;
    Tools::FadeInSprite(name(i), parent, 0.5f);
  }
}

}  // namespace missions::war
