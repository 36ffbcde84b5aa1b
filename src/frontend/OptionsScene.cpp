/*
 * Swaps the loading panel for the options screen on the first frame and turns Escape into a load
 * of the menu scene.
 */
#include "frontend/OptionsScene.h"

#include "engine/World.h"
#include "frontend/MenuHooks.h"
#include "game/Constants.h"

namespace frontend {

void OptionsScene::OnFirstFrame() {
  Hooks().HideLoadingPanel();
  Hooks().ShowOptionsScreen();
}

void OptionsScene::OnEscape() {
  PlayMenuSound(game::MenuSound::buttonClick);
  GetWorld().LoadScene(std::string(game::SCENE_MENU));
}

}  // namespace frontend
