// The gatekeeper of scene changes. A change fades the screen out through the overlay while the next room loads,
// and back in once it is there; while one runs, a second is refused, hotspots ignore clicks and Escape closes the
// pause instead of opening it. The flags here tell every other part where a change stands.
#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Geometry.h"
#include "game/sound/Clips.h"

namespace engine {
class World;
}

namespace game {

class AutoFade : public engine::Component {
 public:
  enum class FadeDirection { In = 0, Out = 1 };

  ~AutoFade() override;
  // The kept instance; made on a new object "AutoFade" when none lives.
  static AutoFade& Instance(engine::World& world);
  static AutoFade& Instance();
  static bool Fading();
  void OnCreate() override;

  // Accepts a change unless one is fading out or loading (or, for "Truck", fading back in); an unknown scene is
  // refused with a message. aFadeInTime and aColor are not read: the fade back in mirrors the fade-out.
  void LoadScene(std::string_view aLevelName, float aFadeOutTime, float aFadeInTime, engine::Color aColor,
                 Clip sound = {});
  void LoadScene(std::string_view aLevelName, float aFadeOutTime, Clip sound = {});

  // The overlay was destroyed, with its fade and its held load: no change is under way any more.
  static void OverlayDestroyed();

  static inline bool FadingOut = false;
  static inline bool FadingIn = false;
  bool m_Fading = false;
  std::string m_LevelName;
};

}  // namespace game
