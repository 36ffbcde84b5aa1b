#include "missions/war/WarRoom.h"

#include "game/Constants.h"
#include "game/controller/GameController.h"
#include "game/room/Fades.h"
#include "game/scene/LoadScene.h"
#include "game/state/Tools.h"

namespace missions::war {

namespace Tools = game::Tools;

bool WarRoom::Is(std::string_view key) {
  return Tools::GetPrefBool(key);
}

void WarRoom::Set(std::string_view key, bool value) {
  Tools::SetPrefBool(key, value);
}

void WarRoom::Earn(std::string_view key, float points) {
  Set(key);
  Tools::AddProgressPref(key, points);
}

bool WarRoom::Won() {
  return Is(game::PREFS_SUCCESS);
}

void WarRoom::Hide(std::string_view item) {
  Tools::InitSpriteFadedOut(item);
  Tools::SetObjectInactive(Spot(item));
}

void WarRoom::Borrow(std::string_view item) {
  if (!PickUp(item, Spot(item))) return;
  Tools::RemoveReturnProgressPref(item);
}

void WarRoom::PutBack(std::string_view item, game::Clip sound) {
  Take(item);
  PlaySound(sound);
  Tools::FadeInSprite(item, game::ITEMS);
  Tools::SetObjectActive(Spot(item), game::SPOTLIGHTS);
  Tools::AddReturnProgressPref(item);
}

void WarRoom::Walk(std::string_view scene, game::Clip sound) {
  Tools::LoadScene(scene, sound);
}

void WarRoom::Walk(std::string_view scene) {
  Tools::LoadScene(scene);
}

void WarRoom::Walk(std::string_view scene, float fadeOut, float fadeIn) {
  Tools::LoadScene(scene, fadeOut, fadeIn);
}

game::GameController& WarRoom::Controller() {
  return *game::GameController::instance();
}

}  // namespace missions::war
