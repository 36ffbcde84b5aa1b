// How a room shows its state in the rooms' own words: a sprite hidden or shown at once, a half-second fade in or
// out, and a sound that is safe to play from a timed step that outlives the controller on the way to the menu.
#pragma once

#include <string_view>
#include <utility>

#include "game/Constants.h"
#include "game/controller/GameController.h"
#include "game/room/Fades.h"
#include "game/sound/Clips.h"

namespace game {

inline void Hide(std::string_view name) {
  Tools::InitSpriteFadedOut(name);
}
// Put in its place at once, as a room starts in a state it was left in.
inline void Show(std::string_view name, std::string_view parent = SCENE_ELEMENTS) {
  if (engine::Object* sprite = Tools::SetObjectActive(name, parent)) sprite->alpha = 1;
}
inline void FadeIn(std::string_view name, std::string_view parent = SCENE_ELEMENTS, Tools::Action done = {}) {
  Tools::FadeInSprite(name, parent, 0.5f, std::move(done));
}
inline void FadeOut(std::string_view name, Tools::Action done = {}) {
  Tools::FadeOutSprite(name, true, 0.5f, std::move(done));
}
inline void Play(Clip clip) {
  if (GameController* controller = GameController::instance()) controller->PlaySound(clip);
}

}  // namespace game
