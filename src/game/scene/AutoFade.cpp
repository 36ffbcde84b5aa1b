/*
 * Lets one scene change through at a time and starts it by way of the service hooks. LoadScene
 * checks the request, raises the fading flags, then has the overlay do the fade and the load. The
 * flags stay up when it returns, and OverlayDestroyed lowers them if the overlay goes.
 */
#include "game/scene/AutoFade.h"

#include <spdlog/spdlog.h>

#include "engine/Object.h"
#include "engine/World.h"
#include "game/Game.h"
#include "game/KeptInstance.h"
#include "game/controller/GameController.h"
#include "game/room/Fades.h"
#include "game/scene/KnownScenes.h"
#include "game/scene/ServiceHooks.h"

namespace game {

namespace {

using Kept = KeptInstance<AutoFade>;

}  // namespace

AutoFade::~AutoFade() {
  Kept::Release(*this);
}

AutoFade& AutoFade::Instance(engine::World& world) {
  return Kept::Ensure(world, "AutoFade");
}

AutoFade& AutoFade::Instance() {
  return Instance(Game::Current().World());
}

bool AutoFade::Fading() {
  return Kept::Get() && Kept::Get()->m_Fading;
}

void AutoFade::OnCreate() {
  if (!Kept::Claim(*this)) return;
}

// FadingOut left raised would make LoadScene refuse every later change.
void AutoFade::OverlayDestroyed() {
  FadingOut = false;
  FadingIn = false;
  if (Kept::Get()) Kept::Get()->m_Fading = false;
}

void AutoFade::LoadScene(std::string_view aLevelName, float aFadeOutTime, float, engine::Color, Clip sound) {
  LoadScene(aLevelName, aFadeOutTime, sound);
}

void AutoFade::LoadScene(std::string_view aLevelName, float aFadeOutTime, Clip sound) {
  if (FadingOut || (FadingIn && aLevelName == "Truck")) return;
  // Checked before any flag is raised, so a refused name leaves the state as it was.
  if (!IsKnownScene(aLevelName)) {
    spdlog::error("A scene change asks for \"{}\", which is no scene of the game", aLevelName);
    return;
  }
  ServiceHooks& hooks = Services();
  if (hooks.dialogShowing && hooks.dialogShowing() && hooks.killDialog) hooks.killDialog();
  FadingIn = false;
  // Raised before the hooks below run, so a change requested from inside one of them is refused.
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
