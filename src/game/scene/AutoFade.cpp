#include "game/scene/AutoFade.h"

#include <spdlog/spdlog.h>

#include "engine/Object.h"
#include "engine/World.h"
#include "game/Game.h"
#include "game/controller/GameController.h"
#include "game/room/Fades.h"
#include "game/scene/KnownScenes.h"
#include "game/scene/ServiceHooks.h"

namespace game {

namespace {

AutoFade* kept = nullptr;

}  // namespace

AutoFade::~AutoFade() {
  if (kept == this) kept = nullptr;
}

AutoFade& AutoFade::Instance(engine::World& world) {
  if (kept) return *kept;
  engine::Object& object = world.SceneRoot().AddChild("AutoFade");
  auto& made = object.Add<AutoFade>();
  made.OnCreate();
  return made;
}

AutoFade& AutoFade::Instance() {
  return Instance(Game::Current().World());
}

bool AutoFade::Fading() {
  return kept && kept->m_Fading;
}

void AutoFade::OnCreate() {
  if (kept == this) return;
  if (kept) {
    GetObject().Destroy();
    return;
  }
  kept = this;
  GetWorld().Keep(GetObject());
}

void AutoFade::OverlayDestroyed() {
  FadingOut = false;
  FadingIn = false;
  if (kept) kept->m_Fading = false;
}

void AutoFade::LoadScene(std::string_view aLevelName, float aFadeOutTime, float, engine::Color, Clip sound) {
  LoadScene(aLevelName, aFadeOutTime, sound);
}

void AutoFade::LoadScene(std::string_view aLevelName, float aFadeOutTime, Clip sound) {
  if (FadingOut || (FadingIn && aLevelName == "Truck")) return;
  if (!IsKnownScene(aLevelName)) {
    spdlog::error("A scene change asks for \"{}\", which is no scene of the game", aLevelName);
    return;
  }
  ServiceHooks& hooks = Services();
  if (hooks.dialogShowing && hooks.dialogShowing() && hooks.killDialog) hooks.killDialog();
  FadingIn = false;
  FadingOut = true;
  m_Fading = true;
  if (!sound.name.empty()) {
    if (GameController* controller = GameController::instance(); controller && !controller->IsAudioPlaying(sound))
      controller->PlaySound(sound);
  }
  if (hooks.forceHideSpotlights) hooks.forceHideSpotlights();
  m_LevelName = std::string(aLevelName);
  if (hooks.fadeScene) hooks.fadeScene(aFadeOutTime, aLevelName);
  Tools::HideBackButton();
}

}  // namespace game
