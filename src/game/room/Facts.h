// The words every room uses for the mission's facts and for the two objects that outlive it (the controller with its
// sounds, and the overlay), so that a room says
// `if (Is(PREFS_TOOLBOX_OPEN))` and `Earn(PREFS_COLUMN_SEALED, 3)` as its walkthrough would.
#pragma once

#include <string>
#include <string_view>

#include "game/Constants.h"
#include "game/controller/GameController.h"
#include "game/hud/HUD.h"
#include "game/state/Tools.h"

namespace game {

// Whether the current mission's fact holds; `otherwise` for a fact never stored.
inline bool Is(std::string_view key, bool otherwise = false) {
  return Tools::GetPrefBool(key, otherwise);
}
inline void Set(std::string_view key, bool value = true) {
  Tools::SetPrefBool(key, value);
}
// The body is dealt with: every mission stores its win under the same key.
inline bool Won() {
  return Is(PREFS_SUCCESS);
}
// Sets a fact and earns its points.
inline void Earn(std::string_view key, float points) {
  Set(key);
  Tools::AddProgressPref(key, points);
}
// The kept game controller and overlay, which every room has while it runs.
inline GameController& Controller() {
  return *GameController::instance();
}
inline HUD& Overlay() {
  return *HUD::Instance();
}
// A room's sound stopped, at once or fading, as the room ends; on the way to the menu the controller, and its
// sounds, are gone already, so these are safe where Controller() is not.
inline void StopSound(Clip clip) {
  if (GameController* controller = GameController::instance()) controller->DestroyAudioSource(clip);
}
inline void FadeAwaySound(Clip clip) {
  if (GameController* controller = GameController::instance()) controller->VolumeDownAndDestroyAudio(clip);
}
// The spotlight mark that shows where a thing can be clicked: its name and "Spot".
inline std::string Spot(std::string_view name) {
  return std::string(name) + "Spot";
}

}  // namespace game
