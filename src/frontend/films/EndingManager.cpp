/*
 * Gives the ending scenes their shared answer to a skip: show the mark first, then stop all sounds
 * and load the menu.
 */
#include "frontend/films/EndingManager.h"

#include <spdlog/spdlog.h>

#include "engine/Object.h"
#include "engine/World.h"
#include "frontend/films/FilmHooks.h"
#include "game/Constants.h"

namespace frontend {

// Nothing here lowers backShowing_ again, so any later request leaves.
void EndingManager::ShowSkipMark() {
  fastForward_->alpha = 1;
  fastForward_->SetActive(true);
}

void EndingManager::DoExit() {
  spdlog::info("Ending: Exit");
  GetFilmHooks().destroyAll();
  GetFilmHooks().showComingSoon();
  GetWorld().LoadScene(std::string(game::SCENE_MENU));
}

}  // namespace frontend
