/*
 * Fills two tables of callbacks, one for the menu screens and one for the films, and hands each to
 * its setter. Most callbacks forward to the menu controller, which is fetched anew on every call;
 * the others open modals, load texts or raise a flag that a later screen reads. Install them
 * before the first screen runs, since until then the menu's calls fall back to quiet defaults.
 */
#include "frontend/FrontendServices.h"

#include "engine/Label.h"
#include "engine/Object.h"
#include "frontend/CreditsScene.h"
#include "frontend/MenuHooks.h"
#include "frontend/MenuScene.h"
#include "frontend/films/FilmHooks.h"
#include "game/Constants.h"
#include "game/Game.h"
#include "game/GameServices.h"
#include "game/config/Parameters.h"
#include "game/controller/GameController.h"
#include "game/hud/HUD.h"
#include "game/menu/MenuController.h"
#include "game/modal/ConfigurationModal.h"
#include "game/modal/GenericModal.h"
#include "game/modal/GenericUIModal.h"
#include "game/room/Fades.h"
#include "game/scene/ServiceHooks.h"
#include "game/text/Texts.h"

namespace frontend {

namespace {

// Looked up per call, so no callback holds a reference to a controller or world from the time of
// installation.
game::MenuController& Menu() {
  return game::MenuController::Ensure(game::Game::Current().World());
}

// The notice keeps a name of its own, so that the menu's and the map's Escape close it rather than leave the screen.
void OpenComingSoon() {
  engine::Object* made = game::Game::Current().World().Instantiate(game::GenericModal::kComingSoonTemplate);
  game::GenericModal* modal = made ? made->Get<game::GenericModal>() : nullptr;
  // A template that cannot be made, or that lacks the modal component, leaves the screen without a
  // notice instead of failing.
  if (!modal) return;
  made->SetName(std::string(game::GenericModal::kComingSoonName));
  modal->Show();
}

}  // namespace

void InstallFrontendServices() {
  MenuHooks menu;
  menu.PlaySound = [](game::Clip clip, float volume, bool loop) { Menu().PlaySound(clip, volume, loop); };
  menu.PlayMusic = [](game::Clip clip, float volume, bool loop) { Menu().PlayMusic(clip, volume, loop); };
  menu.PlayVoice = [](game::Clip clip) { Menu().PlayVoice(clip); };
  // The controller takes a span of clips; this one covers the lambda's own parameter, so it is
  // valid just for the length of the call.
  menu.IsAudioPlaying = [](game::Clip clip) { return Menu().IsAudioPlaying(std::span(&clip, 1)); };
  menu.DestroyAudioSource = [](game::Clip clip) { Menu().DestroyAudioSource(clip.name); };
  menu.ChangeSmoothVolume = [](game::Clip clip, float factor) { Menu().ChangeSmoothVolume(clip.name, factor); };
  menu.VolumeDownAndDestroyAudio = [](game::Clip clip) { Menu().VolumeDownAndDestroyAudio(clip.name); };
  menu.ClipLength = [](game::Clip clip) {
    // The length is looked up by file path: a clip named "door" is measured as "sounds/door.ogg".
    return game::Game::Current().World().Sound().Length("sounds/" + std::string(clip.name) + ".ogg");
  };
  menu.LoadAsyncScene = [](const std::string& scene) { Menu().LoadAsyncScene(scene); };
  menu.HideLoadingPanel = [] { Menu().HideLoading(); };
  menu.ShowLoadingPanel = [] {
    // The panel as a scene load shows it, without the load: the screen waits for an answer.
    if (engine::Label* text = Menu().loaderText()) text->SetKey("Loading");
    // The panel's opacity is set before the container is switched on, so it does not appear with
    // the value left by an earlier use.
    if (engine::Object* container = Menu().loadingContainer()) {
      if (engine::Object* panel = container->Find("Panel")) panel->alpha = 0.65f;
      container->SetActive(true);
    }
  };
  menu.ShowNotibar = [](const std::string& text, float seconds) { Menu().ShowNotibar(text, seconds); };
  menu.ShowYesNo = [](const YesNoQuestion& q, bool forExit) {
    // The question arrives as text keys and is turned into the player's language here, so callers
    // must not translate first. Only the body takes parameters.
    engine::Object* made = game::AskYesNo(
        game::Tools::GetString(q.title), game::Tools::GetString(q.body, q.bodyParameters),
        game::Tools::GetString(q.positive), game::Tools::GetString(q.negative), q.onPositive, q.onNegative);
    // The exit look is applied after the modal is made, and the result may be null, so callers
    // must check what they get back.
    if (forExit && made)
      if (game::GenericUIModal* modal = made->Get<game::GenericUIModal>()) modal->ConfigureForExit();
    return made;
  };
  menu.CloseYesNo = [](engine::Object& modal) {
    if (game::GenericUIModal* m = modal.Get<game::GenericUIModal>()) m->Close();
  };
  menu.YesNoShowing = [] { return game::GenericUIModal::Showing; };
  // Lowers the flag without closing a modal; it is meant for a question whose object is already
  // gone.
  menu.LowerYesNoShowing = [] { game::GenericUIModal::Showing = false; };
  // The options screen is the full options modal that cannot be closed by its backdrop.
  menu.ShowOptionsScreen = [] {
    engine::Object* made = game::Game::Current().World().Instantiate(game::ConfigurationModal::kTemplate);
    game::ConfigurationModal* modal = made ? made->Get<game::ConfigurationModal>() : nullptr;
    if (!modal) return;
    made->SetName("ConfigurationModal");
    // Raised before Show, so the modal is already barred from closing when it appears.
    modal->avoidClose = true;
    modal->Show(0, true);
  };
  menu.ShowComingSoon = OpenComingSoon;
  menu.DestroyOverlay = [] { game::HUD::DestroyIfExists(); };
  menu.DestroyGameController = [] { game::GameController::Destroy(); };
  menu.ReloadTexts = [](const std::string& mission) { game::Texts::Reload(mission); };
  menu.GetString = [](const std::string& key) { return game::Tools::GetString(key); };
  // The desktop's browser, where the program has one.
  menu.OpenUrl = [](const std::string& address) {
    // The opener is optional; without one the request is dropped.
    if (const auto& open = game::Services().openUrl) open(address);
  };
  SetMenuHooks(std::move(menu));

  FilmHooks films;
  films.playMusic = [](game::Clip clip, float volume, bool loop) { Menu().PlayMusic(clip, volume, loop); };
  films.playVoice = [](game::Clip clip, float keep) { Menu().PlayVoice(clip, keep); };
  films.playSound = [](game::Clip clip, float volume, bool loop) { Menu().PlaySound(clip, volume, loop); };
  films.volumeDownAndDestroy = [](std::string_view name) { Menu().VolumeDownAndDestroyAudio(name); };
  films.destroySource = [](std::string_view name) { Menu().DestroyAudioSource(name); };
  films.destroyAll = [] { Menu().DestroyAudioSources(); };
  // The world passed in is ignored: the load goes through the controller of the current game's
  // world.
  films.loadAsyncScene = [](engine::World&, const std::string& scene, bool black) {
    Menu().LoadAsyncScene(scene, black);
  };
  films.selectMission = [](std::string_view mission) { game::Parameters::SELECTED_MISSION = std::string(mission); };
  // A film cannot show the notice itself because its scene is about to go. The flag waits until
  // MenuScene::OnCreate lowers it and opens the notice.
  films.showComingSoon = [] { MenuScene::doShowComingSoon = true; };
  // Read by CreditsScene when it picks the scene to return to, then lowered as the credits end.
  films.creditsFromEnding = [] { CreditsScene::cameFromEnding = true; };
  SetFilmHooks(std::move(films));
}

}  // namespace frontend
