/*
 * Answers whether a name is a loadable scene by exact match, first against the fixed front-end
 * list, then against the rooms of the game's missions.
 */
#include "game/scene/KnownScenes.h"

#include <algorithm>
#include <array>

#include "game/Constants.h"
#include "game/Game.h"

namespace game {

namespace {

constexpr std::array kFrontEndScenes{
    SCENE_MENU,           SCENE_CREDITS,  SCENE_ACHIEVEMENTS, SCENE_INTRO,     SCENE_OPTIONS,   SCENE_MAP,
    SCENE_MISSION_DETAIL, SCENE_DUMMY,    SCENE_END,          SCENE_EPISODE_1, SCENE_EPISODE_2, SCENE_EPISODE_3,
    SCENE_EPISODE_4,      SCENE_ENDING_1, SCENE_ENDING_2,     SCENE_ENDING_3,  SCENE_ENDING_4,
};

}  // namespace

bool IsKnownScene(std::string_view scene) {
  if (std::ranges::find(kFrontEndScenes, scene) != kFrontEndScenes.end()) return true;
  // Without a Game there are no missions to search, so only front-end names are known then.
  if (!Game::Exists()) return false;
  return std::ranges::any_of(Game::Current().Missions(), [&](const Mission* m) {
    return m && std::ranges::find(m->rooms, scene) != m->rooms.end();
  });
}

}  // namespace game
