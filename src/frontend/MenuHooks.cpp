/*
 * Keeps the single table of callbacks through which the screens reach the rest of the game. The
 * table is built with defaults on first use, and SetMenuHooks fills the gaps of a new one before
 * it takes over, so a screen can call any hook without testing it first.
 */
#include "frontend/MenuHooks.h"

#include <spdlog/spdlog.h>

#include "game/Game.h"

namespace frontend {
namespace {

void FillDefaults(MenuHooks& h) {
  // Sets a hook only when it is empty, so installed ones survive. Calling an empty std::function
  // would throw, so a hook added to MenuHooks needs a line here too.
  auto fill = [](auto& hook, auto fallback) {
    if (!hook) hook = fallback;
  };
  fill(h.PlaySound, [](game::Clip, float, bool) {});
  fill(h.PlayMusic, [](game::Clip, float, bool) {});
  fill(h.PlayVoice, [](game::Clip) {});
  fill(h.IsAudioPlaying, [](game::Clip) { return false; });
  fill(h.DestroyAudioSource, [](game::Clip) {});
  fill(h.ChangeSmoothVolume, [](game::Clip, float) {});
  fill(h.VolumeDownAndDestroyAudio, [](game::Clip) {});
  fill(h.ClipLength, [](game::Clip) { return 0.0f; });
  fill(h.LoadAsyncScene, [](const std::string& scene) {
    // Without a game there is no world to load into, and the request does nothing.
    if (game::Game::Exists()) game::Game::Current().World().LoadScene(scene);
  });
  fill(h.HideLoadingPanel, [] {});
  fill(h.ShowLoadingPanel, [] {});
  fill(h.ShowNotibar, [](const std::string&, float) {});
  fill(h.ShowYesNo, [](const YesNoQuestion& q, bool) -> engine::Object* {
    spdlog::warn("no yes/no modal to ask \"{}\"", q.title);
    return nullptr;
  });
  fill(h.CloseYesNo, [](engine::Object& modal) { modal.Destroy(); });
  fill(h.YesNoShowing, [] { return false; });
  fill(h.LowerYesNoShowing, [] {});
  fill(h.ShowOptionsScreen, [] {});
  fill(h.ShowComingSoon, [] {});
  fill(h.DestroyOverlay, [] {});
  fill(h.DestroyGameController, [] {});
  fill(h.SetIntroNewGame, [](bool) {});
  fill(h.ReloadTexts, [](const std::string&) {});
  fill(h.GetString, [](const std::string& key) { return key; });
  fill(h.OpenUrl, [](const std::string&) {});
}

MenuHooks& Current() {
  static MenuHooks hooks = [] {
    MenuHooks h;
    FillDefaults(h);
    return h;
  }();
  return hooks;
}

}  // namespace

MenuHooks& Hooks() {
  return Current();
}

void SetMenuHooks(MenuHooks hooks) {
  FillDefaults(hooks);
  // The whole table is replaced: a hook missing from the new one returns to its default, not to
  // the one installed before.
  Current() = std::move(hooks);
}

void PlayMenuSound(game::Clip clip, float volume, bool loop) {
  Hooks().PlaySound(clip, volume, loop);
}

std::string Text(const std::string& key) {
  return Hooks().GetString(key);
}

}  // namespace frontend
