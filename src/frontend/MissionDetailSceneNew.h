// The briefing of one job, on the fixer's desk: the dossier with its title, date and text, the tape player that
// speaks it once, five lamps for the progress, the CLOSED stamp and the medal of a clean job, and the fax of loose
// ends. Play starts or resumes the mission, Next turns to the following job, Restart wipes this one.
#pragma once

#include <set>
#include <string>

#include "engine/Handle.h"
#include "engine/Object.h"
#include "frontend/MenuScreen.h"

namespace frontend {

class MissionDetailSceneNew : public MenuScreen {
 public:
  void OnCreate() override;
  void OnFirstFrame() override;
  const engine::HandlerTable* Handlers() const override;

  // The display.
  void ViewReport();
  void ClickBack();
  void PlayVoiceOver();
  void UpdateLeftBar();
  void UpdateLights();
  void AddReportInformation();
  void DoStampEffect();
  void DoMedalEffect();
  void RestoreVolume();

  // The actions.
  void ClickPlay();
  void DoClickPlay();
  void ClickNextMission();
  void ClickReset();
  void StartGameplay();
  void DoClickNext();
  void DoRestart();
  void SetPadlockCombination();
  std::string GetStartingMission();

  // Whether Play may start the mission: it is unlocked, or it is the tutorial.
  static bool Playable(const std::string& mission);
  // How many of the five lamps a mission's progress lights.
  static int LightsFor(bool processed, int percentage);
  const std::string& SelectedMission() const { return selectedMission_; }
  bool Interactable(const std::string& button) const { return !disabled_.contains(button); }

 protected:
  void OnEscape() override { ClickBack(); }
  void OnFrame() override;

 private:
  void SetInteractable(const std::string& button, bool interactable);
  void SetContent(const std::string& text);
  void DestroyVoiceOver();
  void ShowModalError();
  void Fly(engine::Object& copy, const engine::Object& target, bool toScale);

  std::string selectedMission_;
  int percentage_ = 0;
  int percentageExtras_ = 0;
  bool volumeChanged_ = false;
  std::string voiceOver_;  // the clip this screen started, "" for none
  std::string content_;
  std::set<std::string> disabled_;
  engine::Handle<engine::Object> exitModal_;
};

}  // namespace frontend
