// What the intro and the endings need from the rest of the front end: the menu controller's sounds, its way of
// leaving a scene, the mission the briefing opens on, and the two notices that the menu and the credits read after
// an ending. The game sets them once at start-up; until then a film plays silently and leaves by a plain load.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/World.h"
#include "game/sound/Clips.h"

namespace frontend {

struct FilmHooks {
  // The menu controller's sound pool. A voice plays at once; its source stays `keep` seconds past the clip's end.
  std::function<void(game::Clip clip, float volume, bool loop)> playMusic;
  std::function<void(game::Clip clip, float keep)> playVoice;
  std::function<void(game::Clip clip, float volume, bool loop)> playSound;
  std::function<void(std::string_view name)> volumeDownAndDestroy;
  std::function<void(std::string_view name)> destroySource;
  std::function<void()> destroyAll;
  // Leaves for a scene through the menu controller's loader (black: behind its black cover).
  std::function<void(engine::World&, const std::string& scene, bool black)> loadAsyncScene;
  // The briefing's mission, read by the mission detail screen.
  std::function<void(std::string_view mission)> selectMission;
  // The menu shows its coming-soon notice at its next load.
  std::function<void()> showComingSoon;
  // Leaving the credits goes to the menu, once.
  std::function<void()> creditsFromEnding;
};

// Replaces the hooks; a hook left empty keeps its silent default.
void SetFilmHooks(FilmHooks hooks);
const FilmHooks& GetFilmHooks();

}  // namespace frontend
