/*
 * Chooses at creation between staying on the title and going straight to the menu, then counts
 * frame time until the configured start scene may open. firstTimeSplash_ gates the counting, and
 * stop_ lets the choice run once.
 */
#include "frontend/SplashScene.h"

#include <spdlog/spdlog.h>

#include "engine/Object.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "frontend/MenuHooks.h"
#include "frontend/Parameters.h"
#include "game/Constants.h"
#include "game/config/RemoteConfigManager.h"
#include "game/config/RemoteConfigParams.h"
#include "game/state/Tools.h"

namespace frontend {

bool SplashScene::ShowsThisLaunch() {
  return game::Tools::GetPrefGlobalBool(game::OPEN_GAME_FIRST_TIME_SPLASH, true);
}

void SplashScene::OnCreate() {
  firstTimeSplash_ = ShowsThisLaunch();
  // The configuration lives from here on across every scene; it holds the start scene's setting.
  game::RemoteConfigManager::Instance(GetWorld());
  if (!firstTimeSplash_) {
    GetWorld().LoadScene(std::string(game::SCENE_MENU));
    return;
  }
  // The title comes up out of the dark while the second passes.
  engine::Tweens& tweens = GetWorld().GetTweens();
  if (engine::Object* title = GetWorld().SceneRoot().FindDeep("Title")) {
    title->alpha = 0;
    tweens.Play(engine::AlphaTo(*title, 1, 0.8f));
  }
  if (engine::Object* text = GetWorld().SceneRoot().FindDeep("Text")) {
    text->alpha = 0;
    // Starts at 0.4 s and ends at 0.8 s, together with the title's fade.
    tweens.Play(engine::AlphaTo(*text, 1, 0.4f)).SetDelay(0.4f);
  }
}

void SplashScene::OnFrame() {
  if (!firstTimeSplash_ || stop_) return;
  time_ += GetWorld().DeltaTime();
  // The cast drops the fraction, so 0.98 gives 0 and waits while 1.01 gives 1 and goes on. With
  // LOADING_RC false the first frame goes on at once.
  if (static_cast<int>(time_) > 0 || !game::Parameters::LOADING_RC) EvaluateStartScene();
}

void SplashScene::EvaluateStartScene() {
  // Set first, so that OnFrame cannot choose again while the load is pending or after a missing
  // scene has left the splash up.
  stop_ = true;
  // Cleared before the scene is checked, so the next launch opens the menu even if this one stays
  // on the splash.
  game::Tools::SetPrefGlobalBool(game::OPEN_GAME_FIRST_TIME_SPLASH, false);
  std::string scene(game::SCENE_MENU);
  switch (game::RemoteConfigManager::Instance(GetWorld())
              .GetIntRemoteConfigParameter(game::RemoteConfigParams::StarterScene)) {
    // The room opens without its briefing, so its texts and the current mission are set here
    // before the load.
    case 3:
      game::Tools::SetPrefGlobalBool(game::OPEN_GAME_FIRST_TIME, false);
      Hooks().ReloadTexts("Construction");
      game::Tools::SetPrefGlobalString(game::PREFS_CURRENT_MISSION, "Construction");
      scene = "ConstructionSite";
      break;
    case 2:
      Parameters::SELECTED_MISSION = "Construction";
      game::Tools::SetPrefGlobalBool(game::OPEN_GAME_FIRST_TIME, false);
      scene = game::SCENE_MISSION_DETAIL;
      break;
    case 1:
      scene = game::SCENE_EPISODE_1;
      break;
    default:
      break;
  }
  // A build without the chosen scene keeps the splash up rather than fail to load it.
  if (!GetWorld().SceneExists(scene)) {
    spdlog::warn("the start scene \"{}\" is not in this build", scene);
    return;
  }
  GetWorld().LoadScene(scene);
}

void SplashScene::OnEnd() {
  if (engine::Object* text = GetWorld().SceneRoot().FindDeep("Text")) text->SetActive(false);
}

}  // namespace frontend
