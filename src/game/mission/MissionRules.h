// What a mission's finish and restart rules may do beyond reading and writing its state: look at the briefcase,
// change it, leave for a room, and process the win. The game gives the real one; tests give a fake that records.
#pragma once

#include <string_view>

namespace game {

class MissionRules {
 public:
  virtual ~MissionRules() = default;
  virtual bool Holds(std::string_view item) = 0;
  // Adds the item quietly: no banner, sound, flight or pick-up points.
  virtual void Give(std::string_view item) = 0;
  virtual void Remove(std::string_view item) = 0;
  void RemoveIfHeld(std::string_view item) {
    if (Holds(item)) Remove(item);
  }
  // The loss path of a finish rule: hide the finish button, then load the lost room.
  virtual void HideFinishMission() = 0;
  virtual void LoadScene(std::string_view room) = 0;
  // The restart's way to its checkpoint room, with an advert first when one is due.
  virtual void LoadCheckpoint(std::string_view room) = 0;
  virtual void ProcessSucceed() = 0;
};

// A mission's rules as its folder offers them.
using FinishRule = void (*)(MissionRules&);
using RestartRule = void (*)(MissionRules&);

}  // namespace game
