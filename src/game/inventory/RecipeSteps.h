// What an item-on-item recipe may do besides reading and writing the mission's state: look into the briefcase and
// change it, play a sound, say a line, and reach the few screens a recipe opens. The briefcase gives the real one;
// the recipe tables are tested with a fake that records.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "game/mission/Mission.h"
#include "game/sound/Clips.h"

namespace game {

class RecipeSteps {
 public:
  virtual ~RecipeSteps() = default;

  virtual bool Holds(std::string_view item) = 0;
  virtual int CountHeld() = 0;
  // A quiet add (no banner, sound or flight); with a point, the pick-up's progress is recorded.
  virtual void Add(std::string_view item, bool withPoint) = 0;
  virtual void Remove(std::string_view item) = 0;
  virtual void Play(Clip clip) = 0;
  virtual void Say(std::string_view key) = 0;
  virtual std::string SceneName() = 0;
  virtual void CloseInventory() = 0;
  virtual void ClearCornerText() = 0;
  virtual void EndTutorialMask() = 0;
  virtual void ShowDialog(std::string_view dialog) = 0;
  virtual void ShowPagerHint(std::string_view key) = 0;
  virtual bool ModalShowing(std::string_view modal) = 0;
  virtual void OpenModal(std::string_view modal, std::string_view argument) = 0;

  // Swaps items in the briefcase when what it ends up holding fits: the removals first, so no add is refused midway.
  // When it would not fit, says "briefcase.full", changes nothing and answers false.
  bool Trade(std::initializer_list<std::string_view> out, std::initializer_list<std::string_view> in,
             bool withPoint = true);
  void Add(std::string_view item) { Add(item, true); }
};

// One mission's recipes: true when they took the combination.
using RecipeSet = decltype(Mission::recipes);

}  // namespace game
