#include "game/controller/MissionEnd.h"

#include <string>

#include "game/Constants.h"
#include "game/Game.h"
#include "game/controller/GameController.h"
#include "game/hud/HUD.h"
#include "game/hud/HudHooks.h"
#include "game/inventory/ItemsManager.h"
#include "game/state/Tools.h"

namespace game {

bool GameMissionRules::Holds(std::string_view item) { return ItemsManager::ContainsItem(item); }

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

void GameMissionRules::LoadCheckpoint(std::string_view room) { LoadScene(room); }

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
  // No advert is shown, so the briefing follows at once.
  Game::Current().World().LoadScene(std::string(SCENE_MISSION_DETAIL));
  GameController::Destroy();
  HUD::DestroyIfExists();
}

void RestartCurrentMission() {
  const Mission* mission = Game::Current().FindMission(Tools::GetCurrentMission());
  if (!mission || !mission->restart) return;
  GameMissionRules rules;
  mission->restart(rules);
}

void InstallMissionEnd() { Hooks().onRedPanelClick = RestartCurrentMission; }

}  // namespace game
