// The overlay's share of losing: the red panel over the lost room, its delayed "click to try again", and the click
// that restarts the mission from its checkpoint.
#include "engine/World.h"
#include "game/controller/GameController.h"
#include "game/hud/HUD.h"
#include "game/hud/HudHooks.h"

namespace game {

namespace {
constexpr double CONTINUE_DELAY = 3;
constexpr double HIDE_DELAY = 0.25;
}  // namespace

void HUD::ShowRedPanel() {
  // A police scene that runs on while the restart's fade is under way must not raise the panel again.
  if (Hooks().fadingOut && Hooks().fadingOut()) return;
  if (!redPanel) return;
  redPanel->alpha = 1;
  redPanel->SetActive(true);
  redPanelRoutine_.Stop();
  redPanelRoutine_ = Start(ShowContinueText());
}

void HUD::ActivateRedPanel() {
  showingLost_ = true;
  if (!redPanel) return;
  redPanel->alpha = 1;
  redPanel->SetActive(true);
}

engine::Routine HUD::ShowContinueText() {
  co_await engine::Seconds(CONTINUE_DELAY);
  DoShowContinueText();
}

void HUD::DoShowContinueText() {
  if (!continuePanel) return;
  continuePanel->SetActive(true);
  GetWorld().GetTweens().Play(engine::GroupAlphaTo(*continuePanel, 1, FADE_SPEED));
}

void HUD::HideContinueText() {
  if (!continuePanel) return;
  continuePanel->SetActive(false);
  continuePanel->groupAlpha = 0;
}

void HUD::HideRedPanel() {
  if (redPanel) {
    redPanel->alpha = 0;
    redPanel->SetActive(false);
  }
  showingLost_ = false;
  HideContinueText();
}

void HUD::ClickRedPanel() {
  if (Hooks().fading && Hooks().fading()) return;
  HideFinishMission();
  showingLost_ = true;
  if (Hooks().hideDialog) Hooks().hideDialog();
  if (Hooks().onRedPanelClick) Hooks().onRedPanelClick();
  if (GameController* controller = GameController::instance()) controller->DestroyAudioSources();
  Start(Hide());
}

engine::Routine HUD::Hide() {
  co_await engine::Seconds(HIDE_DELAY);
  redPanelRoutine_.Stop();
  HideRedPanel();
}

}  // namespace game
