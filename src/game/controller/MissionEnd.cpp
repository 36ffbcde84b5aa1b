#include "game/controller/MissionEnd.h"

#include <string>

#include "game/Constants.h"
#include "game/Game.h"
#include "game/ads/AdsManager.h"
#include "game/controller/GameController.h"
#include "game/hud/HUD.h"
#include "game/hud/HudHooks.h"
#include "game/inventory/ItemsManager.h"
#include "game/menu/MenuController.h"
#include "game/scene/ServiceHooks.h"
#include "game/state/Tools.h"
#include "game/text/Texts.h"

namespace game {

bool GameMissionRules::Holds(std::string_view item) {
  return ItemsManager::ContainsItem(item);
}

void GameMissionRules::Give(std::string_view item) {
  if (HUD* hud = HUD::Instance()) hud->AddItem(std::string(item), false, false, false, false);
}

void GameMissionRules::Remove(std::string_view item) {
  if (HUD* hud = HUD::Instance()) hud->RemoveItem(std::string(item));
}

void GameMissionRules::HideFinishMission() {
  if (HUD* hud = HUD::Instance()) hud->HideFinishMission();
}

void GameMissionRules::LoadScene(std::string_view room) {
  if (Hooks().loadScene) Hooks().loadScene(room);
}

void GameMissionRules::LoadCheckpoint(std::string_view room) {
  // The loss advert is due once its timer has fired since the last one; the restart waits for it either way.
  if (!GameController::showInterstitial) return LoadScene(room);
  std::string scene(room);
  AdsManager::Instance(Game::Current().World()).ShowInter([scene](int) {
    if (HUD::Exists()) {
      HUD* hud = HUD::Instance();
      hud->TriggerAdsTimer();
      hud->RestartAdsTimerScenes();
    }
    if (Hooks().loadScene) Hooks().loadScene(scene);
  });
}

// The win: the next missions unlocked, the room and its sounds left, and the briefing of the mission shown again.
void GameMissionRules::ProcessSucceed() {
  GameController* controller = GameController::instance();
  const std::string mission = controller ? controller->currentMission : Tools::GetCurrentMission();
  Tools::SetPrefBool(PREFS_SUCCESS_PROCESSED, true);
  Tools::SetPrefGlobalBool(std::string(PREFS_MISSION_FINISHED) + mission, true);
  const std::string next = MissionUtils::GetNextMission(mission);
  const Mission* record = Game::Current().FindMission(mission);
  Tools::SetPrefGlobalString(PREF_LATEST_MISSION_UNLOCKED,
                             record && !record->latestUnlocked.empty() ? record->latestUnlocked : next);
  if (record)
    for (const std::string_view other : record->alsoUnlocks)
      Tools::SetPrefGlobalBool(std::string(other) + "_unlocked", true);
  Tools::SetPrefGlobalBool(next + "_unlocked", true);
  Tools::SetPrefGlobalString(LAST_SCENE_PLAYED_GLOBAL, "");
  if (controller) controller->DestroyAudioSources();
  Texts::Drop();
  if (Services().destroySnowParticles) Services().destroySnowParticles();
  engine::World& world = Game::Current().World();
  // The briefing follows the advert, or at once when none shows; the room and the overlay go with it.
  AdsManager::Instance(world).ShowInter([&world](int) {
    AdsManager::Instance(world).HideBanner();
    MenuController::Ensure(world).LoadAsyncScene(SCENE_MISSION_DETAIL);
    GameController::Destroy();
    if (HUD::Exists()) {
      HUD* hud = HUD::Instance();
      hud->CancelMonkeyCode();
      hud->Destroy();
    }
  });
}

void RestartCurrentMission() {
  const Mission* mission = Game::Current().FindMission(Tools::GetCurrentMission());
  if (!mission || !mission->restart) return;
  GameMissionRules rules;
  mission->restart(rules);
}

void InstallMissionEnd() {
  Hooks().onRedPanelClick = RestartCurrentMission;
}

}  // namespace game
