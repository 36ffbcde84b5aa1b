/*
 * Compares pair keys as plain text, trying both orders of the names. Exists cuts a key into its
 * parts and runs Equals over the mission's list.
 */
#include "game/mission/Combinations.h"

#include <algorithm>

#include "game/Game.h"

namespace game::Combinations {

namespace {

// The size is compared first, which keeps key[first.size()] within the key.
bool JoinedInOrder(std::string_view key, std::string_view first, std::string_view second) {
  return key.size() == first.size() + 1 + second.size() && key.starts_with(first) && key[first.size()] == '_' &&
         key.ends_with(second);
}

}  // namespace

const Mission* ListFor(const Game& game, std::string_view mission) {
  const Mission* found = game.FindMission(mission);
  return found ? found : game.FindMission("Lab");
}

// The cut is made at the first two "_", so a numbered name must come second: "Key_Box_0" looks up
// Key and Box, but "Box_0_Key" looks up Box and 0.
bool Exists(const Mission& mission, std::string_view key) {
  const std::size_t firstCut = key.find('_');
  if (firstCut == std::string_view::npos) return false;
  const std::string_view first = key.substr(0, firstCut);
  const std::string_view rest = key.substr(firstCut + 1);
  const std::string_view second = rest.substr(0, rest.find('_'));
  return std::ranges::any_of(mission.pairs, [&](std::string_view pair) { return Equals(pair, first, second); });
}

bool Equals(std::string_view key, std::string_view one, std::string_view two) {
  return JoinedInOrder(key, one, two) || JoinedInOrder(key, two, one);
}

}  // namespace game::Combinations
