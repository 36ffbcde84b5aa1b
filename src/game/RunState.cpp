/*
 * Puts static flags of many classes back to their starting values. Statics are initialized once
 * per process, so making a new Game does not reset them; a new flag that must not outlive a run
 * has to be added here.
 */
#include "game/RunState.h"

#include "game/config/Parameters.h"
#include "game/controller/GameController.h"
#include "game/cues/Spotlights.h"
#include "game/hint/Pager.h"
#include "game/modal/CoinsModal.h"
#include "game/modal/CollectableModal.h"
#include "game/modal/ConfigurationModal.h"
#include "game/modal/ControlsUIModal.h"
#include "game/modal/GenericModal.h"
#include "game/modal/GenericUIModal.h"
#include "game/modal/InterRewardedModal.h"
#include "game/modal/PauseModal.h"
#include "game/modal/RateModal.h"
#include "game/room/BaseManager.h"
#include "game/room/Interactable.h"
#include "game/scene/AutoFade.h"
#include "game/ui/AnimatedText.h"

namespace game {

void ResetRunState() {
  Parameters::Reset();
  // The list holds addresses, so the loop writes to the flags themselves. A modal cut off by the
  // relaunch would otherwise still count as open.
  for (bool* showing : {&GenericModal::Showing, &GenericUIModal::Showing, &PauseModal::showing, &RateModal::Showing,
                        &CoinsModal::Showing, &CollectableModal::Showing, &ConfigurationModal::Showing,
                        &ControlsUIModal::Showing, &InterRewardedModal::Showing, &Pager::showing})
    *showing = false;
  AutoFade::FadingOut = false;
  AutoFade::FadingIn = false;
  AnimatedText::animating = false;
  Interactable::multitouch = false;
  Interactable::click = false;
  Interactable::blocked = false;
  BaseManager::showingLost = false;
  BaseManager::sceneCounter = 0;
  Tools::showingSpotlights = false;
  Tools::seqHotspots = nullptr;
  // Unlike the other flags assigned here, this one starts as true.
  GameController::showInterstitial = true;
  GameController::showInterstitialScenes = false;
  GameController::showDelayedLoaderScenes = false;
  GameController::isUserAMonkey = false;
  GameController::DropQueue();
}

}  // namespace game
