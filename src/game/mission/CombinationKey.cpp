/*
 * Joins the two names once, at construction, and leaves the comparison in either order to
 * Combinations::Equals.
 */
#include "game/mission/CombinationKey.h"

#include "game/mission/Combinations.h"

namespace game {

CombinationKey::CombinationKey(std::string_view item, std::string_view target) {
  text_.reserve(item.size() + 1 + target.size());
  text_.append(item).append(1, '_').append(target);
}

bool CombinationKey::Is(std::string_view one, std::string_view two) const {
  return Combinations::Equals(text_, one, two);
}

}  // namespace game
