// Small text, list and platform helpers that the rooms, the puzzles and the interface share: a text with one word
// replaced, a word cut into its letters, a shuffled deck of numbers, a colour written in hex.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace game::Tools {

// `source` with the first `find` replaced; unchanged when `find` is not in it.
std::string ReplaceFirstOccurrence(std::string_view source, std::string_view find, std::string_view replace);
// One string for each character of `text`, in order: a letter of any script stays whole.
std::vector<std::string> SplitAll(std::string_view text);
// Every order equally likely, drawn from the game's random source so that a seed replays it.
void ShuffleList(std::vector<int>& list);
// "#RRGGBB", "0xRRGGBB" or "RRGGBB", opaque; anything after the three pairs is ignored. Not hexadecimal: throws
// std::invalid_argument naming the text.
engine::Color ParseColor(std::string_view hex);
// The game runs on desktops, where a pointer hovers and keys have names.
constexpr bool IsMobile() {
  return false;
}

}  // namespace game::Tools
