// The game framework's answers to playtest's questions, read from the objects the framework puts in the scene.
// It answers what the game can tell today; each answer joins as the part of the framework it reads arrives.
#pragma once

#include "GameProbe.h"

namespace playtest {

class FrameworkProbe : public GameProbe {
 public:
  FrameworkProbe();
  std::string Busy(app::Application& game) override;
  std::string ChangingScene(app::Application& game) override;
  engine::Object* ToTapAway(app::Application& game) override;
  engine::Object* MenuWayOut(app::Application& game) override;

  Answer<bool> BriefcaseOpen(app::Application& game) override;
  Answer<engine::Object*> BriefcaseToggle(app::Application& game) override;
  Answer<engine::Object*> ItemSlot(app::Application& game, const std::string& item) override;
  Answer<BriefcaseMode> Mode(app::Application& game) override;
  Answer<engine::Object*> ModeSwitch(app::Application& game, BriefcaseMode mode) override;
  Answer<std::vector<std::string>> Items(app::Application& game) override;
  bool BriefcaseBusy(app::Application& game) override;

  Answer<engine::Object*> TopModalClose(app::Application& game) override;
  Answer<engine::Object*> Choice(app::Application& game, const std::string& dialogKey) override;
  Answer<std::vector<std::string>> ChoicesReaching(app::Application& game, const std::string& method) override;
  Answer<engine::Object*> FinishButton(app::Application& game) override;
  Answer<engine::Object*> RetryPanel(app::Application& game) override;
  Answer<engine::Object*> NextContinueStep(app::Application& game) override;

  Answer<bool> PrepareStart(game::Store& store, const std::string& mission) override;
  Answer<engine::Object*> NextStartStep(app::Application& game, const std::string& mission) override;
  Answer<engine::Object*> NextHomeStep(app::Application& game, const std::string& mission) override;

  Answer<std::vector<std::string>> Said(app::Application& game) override;
  Answer<int> LostShowing(app::Application& game) override;

 private:
  std::vector<std::string> said_;
};

}  // namespace playtest
