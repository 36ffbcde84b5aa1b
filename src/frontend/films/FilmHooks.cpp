/*
 * Keeps the single set of hooks through which the films reach sounds, scene loading and notices.
 * Each hook starts as a default that can be called, so films call them without checking for empty
 * ones.
 */
#include "frontend/films/FilmHooks.h"

#include <spdlog/spdlog.h>

namespace frontend {

namespace {

FilmHooks Defaults() {
  FilmHooks h;
  h.playMusic = [](game::Clip, float, bool) {};
  h.playVoice = [](game::Clip, float) {};
  h.playSound = [](game::Clip, float, bool) {};
  h.volumeDownAndDestroy = [](std::string_view) {};
  h.destroySource = [](std::string_view) {};
  h.destroyAll = [] {};
  // The plain load has no cover and ignores the black flag.
  h.loadAsyncScene = [](engine::World& world, const std::string& scene, bool) { world.LoadSceneAsync(scene); };
  h.selectMission = [](std::string_view mission) { spdlog::info("films: no briefing to select {} on", mission); };
  h.showComingSoon = [] {};
  h.creditsFromEnding = [] {};
  return h;
}

FilmHooks& Current() {
  // Built on first use, so a film can ask for hooks even if none were ever set.
  static FilmHooks hooks = Defaults();
  return hooks;
}

template <class F>
void Take(F& into, F& from) {
  // An empty std::function tests false and leaves the default in place; calling an empty one would
  // throw.
  if (from) into = std::move(from);
}

}  // namespace

void SetFilmHooks(FilmHooks hooks) {
  // Starts from the defaults, not from the current hooks: a second call that gives only playMusic
  // drops a playVoice set earlier.
  FilmHooks h = Defaults();
  Take(h.playMusic, hooks.playMusic);
  Take(h.playVoice, hooks.playVoice);
  Take(h.playSound, hooks.playSound);
  Take(h.volumeDownAndDestroy, hooks.volumeDownAndDestroy);
  Take(h.destroySource, hooks.destroySource);
  Take(h.destroyAll, hooks.destroyAll);
  Take(h.loadAsyncScene, hooks.loadAsyncScene);
  Take(h.selectMission, hooks.selectMission);
  Take(h.showComingSoon, hooks.showComingSoon);
  Take(h.creditsFromEnding, hooks.creditsFromEnding);
  Current() = std::move(h);
}

const FilmHooks& GetFilmHooks() {
  return Current();
}

}  // namespace frontend
