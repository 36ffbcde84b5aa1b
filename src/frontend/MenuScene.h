// The main menu: a dark office over the city, its window flashing with police lights, and the ways into play
// (Continue, New game, Missions), the options, the exit, the achievements, the intro and the first ending. At load
// it tidies what a mission left, mends the unlock keys and may ask once per run for a rating.
#pragma once

#include <string>

#include "engine/Handle.h"
#include "engine/Object.h"
#include "frontend/MenuScreen.h"

namespace frontend {

class MenuScene : public MenuScreen {
 public:
  // Raised by the endings: the next menu shows the coming-soon modal once.
  static inline bool doShowComingSoon = false;
  // The game-services stand-in: sign-in succeeds at once and lasts for the run.
  static inline bool signedIn = false;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnEnd() override;
  const engine::HandlerTable* Handlers() const override;

  // Around the screen.
  void OnClickOptions();
  void OnClickAchievements();
  // The collectibles and account screen.
  void OnClickCollection();
  void OnClickExit();
  void OnClickDiscord();
  void ClickWindow();
  void GameLogin();
  void GooglePlaySign();
  void GooglePlaySignIn();
  void GooglePlaySignOut();
  void GameCenterSign();
  void TurnOnButtons();
  void ShowComingSoon();
  void ShowExitModal();
  void DoExit();
  void CheckForRate();
  void AdjustButtonSizes();
  void DoPoliceSirens();
  void DoStopSirens();
  void StopMusic();

  // Into play.
  void OnClickContinue();
  void OnClickNewGame();
  void OnClickMissions();
  void OnClickIntro();
  void OnClickEnding();
  void StartGameplay();
  void DoNewGame();
  void LoadIntro();

  // The width of the main buttons for a language code (any case).
  static float ButtonWidth(std::string language);
  bool SirensOn() const { return sirensOn_; }

 protected:
  void OnEscape() override;

 private:
  void UpdateUIToSignIn();
  void UpdateUIToSignOut();
  void CloseQuestion(engine::Handle<engine::Object>& modal);
  void SetTitleAnimation(const std::string& animation, bool loop);
  void AnimateIn();

  bool sirensOn_ = false;
  engine::Handle<engine::Object> newGameModal_;
  engine::Handle<engine::Object> exitModal_;
};

}  // namespace frontend
