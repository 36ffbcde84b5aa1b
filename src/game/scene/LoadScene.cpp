/*
 * The short forms fill in the 0.4 s times and an empty clip, and all end in the last one, which
 * hands over to AutoFade.
 */
#include "game/scene/LoadScene.h"

#include "game/scene/AutoFade.h"
#include "game/scene/ServiceHooks.h"

namespace game::Tools {

void LoadScene(std::string_view scene) {
  LoadScene(scene, kSceneFadeTime, kSceneFadeTime, Clip{});
}

void LoadScene(std::string_view scene, Clip sound) {
  LoadScene(scene, kSceneFadeTime, kSceneFadeTime, sound);
}

void LoadScene(std::string_view scene, float fadeOutTime, float fadeInTime) {
  LoadScene(scene, fadeOutTime, fadeInTime, Clip{});
}

void LoadScene(std::string_view scene, float fadeOutTime, float, Clip sound) {
  // The chosen item is dropped even when AutoFade then refuses the change.
  if (Services().unselectItem) Services().unselectItem();
  AutoFade::Instance().LoadScene(scene, fadeOutTime, sound);
}

}  // namespace game::Tools
