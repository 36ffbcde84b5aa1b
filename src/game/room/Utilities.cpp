/*
 * Text, shuffle and colour helpers that keep no state of their own; only the shuffle needs a
 * running Game, for its random source.
 */
#include "game/room/Utilities.h"

#include <cctype>
#include <stdexcept>
#include <utility>

#include "engine/World.h"
#include "game/Game.h"

namespace game::Tools {

std::string ReplaceFirstOccurrence(std::string_view source, std::string_view find, std::string_view replace) {
  // An empty `find` would match at position 0 and put `replace` in front, so it counts as not
  // found.
  const size_t at = find.empty() ? std::string_view::npos : source.find(find);
  if (at == std::string_view::npos) return std::string(source);
  std::string out(source.substr(0, at));
  out += replace;
  out += source.substr(at + find.size());
  return out;
}

// "né" is three bytes, 6E C3 A9, and gives two strings, since A9 masked with C0 is 80 and joins
// the C3 before it.
std::vector<std::string> SplitAll(std::string_view text) {
  std::vector<std::string> letters;
  for (size_t i = 0; i < text.size();) {
    size_t length = 1;
    // A character of UTF-8 runs on through the bytes that continue it.
    while (i + length < text.size() && (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80) ++length;
    letters.emplace_back(text.substr(i, length));
    i += length;
  }
  return letters;
}

void ShuffleList(std::vector<int>& list) {
  engine::Random& random = Game::Current().World().GetRandom();
  const int count = static_cast<int>(list.size());
  // Place i swaps with a place from i to the end, itself included. Range must leave out its upper
  // bound, as `count` would index past the list.
  for (int i = 0; i < count; ++i)
    std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(random.Range(i, count))]);
}

engine::Color ParseColor(std::string_view hex) {
  const std::string_view given = hex;
  if (hex.starts_with('#')) hex.remove_prefix(1);
  if (hex.starts_with("0x")) hex.remove_prefix(2);
  float parts[3];
  for (int i = 0; i < 3; ++i) {
    // The start is clamped because substr throws out_of_range beyond the end; short text gives an
    // empty pair and the error below instead. "#FF8000" gives 1, 128/255 and 0.
    const std::string pair(hex.substr(std::min(hex.size(), static_cast<size_t>(i) * 2), 2));
    if (pair.size() != 2 || !std::isxdigit(static_cast<unsigned char>(pair[0])) ||
        !std::isxdigit(static_cast<unsigned char>(pair[1])))
      throw std::invalid_argument("\"" + std::string(given) + "\" is not a colour");
    parts[i] = static_cast<float>(std::stoi(pair, nullptr, 16)) / 255.0f;
  }
  return {parts[0], parts[1], parts[2], 1};
}

}  // namespace game::Tools
