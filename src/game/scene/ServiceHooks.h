// Where scene changes, the modals, the menu controller and the advert service call into the parts of the game
// that sit beside them: the overlay and its fade, the dialog presenter, the briefcase, the spotlights, the game
// controller's pause, the text store and the platform. Those parts plug themselves in once at start; a hook left
// empty does nothing and answers no, so each piece here also runs alone in tests.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace game {

struct ServiceHooks {
  // The overlay: fade the screen out over `speed` seconds while `scene` loads (creating the overlay when none
  // lives), whether it exists, and leaving a mission (cancel the idle timer, destroy the overlay).
  std::function<void(float speed, std::string_view scene)> fadeScene;
  std::function<bool()> overlayExists;
  std::function<void()> cancelMonkeyCode;
  std::function<void()> destroyOverlay;
  // The briefcase's chosen item is dropped before a scene change.
  std::function<void()> unselectItem;
  // The dialog presenter: whether a dialog or option menu shows, end it at once, or advance it as a click outside.
  std::function<bool()> dialogShowing;
  std::function<void()> killDialog;
  std::function<void()> clickEmptyDialog;
  // The hotspot spotlights hide at once.
  std::function<void()> forceHideSpotlights;
  // The game controller opens its pause modal (with the sounds paused and its close callback).
  std::function<void()> showPauseModal;
  // The Snow mission's falling snow, which outlives its rooms.
  std::function<void()> destroySnowParticles;
  // The text store: drop it on leaving a mission, and read the stored language's table anew.
  std::function<void()> dropTextStore;
  std::function<void()> reloadLocalizedText;
  // The platform: two-finger touch on or off, the system cursor's picture, the window, and an address for the browser.
  std::function<void(bool enabled)> setMultiTouch;
  std::function<void(std::string_view picture)> setCursor;
  // The window: full screen or windowed, at once.
  std::function<void(bool fullscreen)> setFullscreen;
  std::function<void(std::string_view address)> openUrl;
};

// The one set of hooks of the running program.
ServiceHooks& Services();

}  // namespace game
