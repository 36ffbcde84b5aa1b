/*
 * Works out how many items a swap would leave before touching the briefcase, so a refused trade
 * has nothing to undo.
 */
#include "game/inventory/RecipeSteps.h"

#include <algorithm>
#include <vector>

#include "game/inventory/ItemsManager.h"

namespace game {

bool RecipeSteps::Trade(std::initializer_list<std::string_view> out, std::initializer_list<std::string_view> in,
                        bool withPoint) {
  // With 15 held, giving one held item for two new ones makes 15 - 1 + 2 = 16 and is refused; one
  // for one stays at 15 and passes.
  int count = CountHeld();
  std::vector<std::string_view> gone;
  for (const std::string_view item : out)
    if (Holds(item) && std::ranges::find(gone, item) == gone.end()) {
      gone.push_back(item);
      --count;
    }
  std::vector<std::string_view> added;
  for (const std::string_view item : in) {
    // An item given up in this trade counts again when it comes back in; a repeated name counts
    // once.
    const bool heldAfter =
        (Holds(item) && std::ranges::find(gone, item) == gone.end()) || std::ranges::find(added, item) != added.end();
    if (heldAfter) continue;
    added.push_back(item);
    ++count;
  }
  if (count > ItemsManager::MAX) {
    Say("briefcase.full");
    return false;
  }
  for (const std::string_view item : out) Remove(item);
  for (const std::string_view item : in) Add(item, withPoint);
  return true;
}

}  // namespace game
