// What playtest must ask the game framework, because only the framework knows it: whether a fade or scripted
// movement is running, what speech or page waits to be tapped away, where the briefcase, its slots and the modals'
// controls are, and what was said. playtest still plays every answer as pointer input; the probe only says where.
// An answer left empty means that the game cannot tell yet, and the line that needed it fails saying so.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/Application.h"
#include "engine/Object.h"

namespace playtest {

template <class T>
using Answer = std::optional<T>;

enum class BriefcaseMode { Use, View };

class GameProbe {
 public:
  virtual ~GameProbe() = default;

  // Settling. Busy names what the player has to wait for (a fade, a cut scene, scripted movement), or is empty.
  virtual std::string Busy(app::Application& game) = 0;
  // The part of that which is a change of scene on its way (a fade out, a load, the new scene's first frames and
  // its fade in), or empty.
  virtual std::string ChangingScene(app::Application& game) { return Busy(game); }
  // Running speech, a fax, a pager page or an advert that a player taps away, or none.
  virtual engine::Object* ToTapAway(app::Application& game) = 0;
  // The way out of an open option menu, or none when no menu is open.
  virtual engine::Object* MenuWayOut(app::Application& game) = 0;

  // The briefcase: whether it is open, the control that opens it, an item's slot, the mode switch and the mode.
  virtual Answer<bool> BriefcaseOpen(app::Application& game) = 0;
  virtual Answer<engine::Object*> BriefcaseToggle(app::Application& game) = 0;
  virtual Answer<engine::Object*> ItemSlot(app::Application& game, const std::string& item) = 0;
  virtual Answer<BriefcaseMode> Mode(app::Application& game) = 0;
  virtual Answer<engine::Object*> ModeSwitch(app::Application& game, BriefcaseMode mode) = 0;
  virtual Answer<std::vector<std::string>> Items(app::Application& game) = 0;
  // Whether the briefcase itself is still opening, closing or changing mode: all that a line marked "!" waits for.
  virtual bool BriefcaseBusy(app::Application& game) = 0;

  // Modals, menus and the end of a mission.
  virtual Answer<engine::Object*> TopModalClose(app::Application& game) = 0;
  virtual Answer<engine::Object*> Choice(app::Application& game, const std::string& dialogKey) = 0;
  // The shortest run of choice keys in the running conversation that reaches a line whose trigger is method.
  virtual Answer<std::vector<std::string>> ChoicesReaching(app::Application& game, const std::string& method) = 0;
  virtual Answer<engine::Object*> FinishButton(app::Application& game) = 0;
  virtual Answer<engine::Object*> RetryPanel(app::Application& game) = 0;
  // After a relaunch: the objects to tap in turn to decline a rate prompt and continue, as far as they show now.
  virtual Answer<engine::Object*> NextContinueStep(app::Application& game) = 0;

  // Entering a mission afresh: prepares the store (first launch and intro past, mission unlocked) before launch,
  // then names the next object to tap on the way through the menu and briefing, none once in the mission's room.
  virtual Answer<bool> PrepareStart(game::Store& store, const std::string& mission) = 0;
  virtual Answer<engine::Object*> NextStartStep(app::Application& game, const std::string& mission) = 0;
  // A careless player's way back in: the way in, out of another mission's briefing too, with the mission opened
  // again when a new game has locked it.
  virtual Answer<engine::Object*> NextHomeStep(app::Application& game, const std::string& mission) = 0;

  // Keys of every shout and dialog started so far, in order; playtest remembers where each action began.
  virtual Answer<std::vector<std::string>> Said(app::Application& game) = 0;
  // The N of "mission.lost.N" when the police scene of a loss is showing, 0 when none is.
  virtual Answer<int> LostShowing(app::Application& game) = 0;
};

}  // namespace playtest
