/*
 * Puts the static front-end state, which would otherwise carry over into the next run, back to its
 * starting values, with the cloud table rebuilt from InitialData.
 */
#include "frontend/RunState.h"

#include "frontend/CreditsScene.h"
#include "frontend/MenuScene.h"
#include "frontend/ReportUtils.h"
#include "frontend/account/GPGCloudSaveSystem.h"

namespace frontend {

void ResetFrontendRunState() {
  MenuScene::doShowComingSoon = false;
  MenuScene::signedIn = false;
  CreditsScene::cameFromEnding = false;
  ReportUtils::selectedMission.clear();
  GPGCloudSaveSystem::dicData = GPGCloudSaveSystem::InitialData();
}

}  // namespace frontend
