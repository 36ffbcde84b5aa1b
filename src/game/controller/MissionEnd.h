// How a mission ends, for every mission alike: its finish rule decides between the win and the loss, and the red
// panel's click runs its restart. The rules themselves live with each mission; this is what they may ask of the game.
#pragma once

#include "game/mission/MissionRules.h"

namespace game {

class GameMissionRules final : public MissionRules {
 public:
  bool Holds(std::string_view item) override;
  void Give(std::string_view item) override;
  void Remove(std::string_view item) override;
  void HideFinishMission() override;
  void LoadScene(std::string_view room) override;
  void LoadCheckpoint(std::string_view room) override;
  void ProcessSucceed() override;
};

// The red panel's click restarts the current mission by its own rule; plugged into the overlay once at start.
void RestartCurrentMission();
void InstallMissionEnd();

}  // namespace game
