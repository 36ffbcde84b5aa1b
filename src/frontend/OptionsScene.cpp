#include "frontend/OptionsScene.h"

#include "engine/World.h"
#include "frontend/MenuHooks.h"
#include "game/Constants.h"

namespace frontend {

LOOSE_ENDS_HANDLERS(OptionsScene, MenuScreen, OnClickBack, OnClickCredits)

void OptionsScene::OnFirstFrame() {
  Hooks().HideLoadingPanel();
  Hooks().ShowOptionsScreen();
}

void OptionsScene::OnClickBack() {
  PlayMenuSound(game::MenuSound::buttonClick);
  GetWorld().LoadScene(std::string(game::SCENE_MENU));
}

void OptionsScene::OnClickCredits() {
  PlayMenuSound(game::MenuSound::buttonClick);
  GetWorld().LoadScene(std::string(game::SCENE_CREDITS));
}

}  // namespace frontend
