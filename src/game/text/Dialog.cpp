#include "game/text/Dialog.h"

#include <charconv>
#include <string_view>

namespace game {

// Sums the comma-separated numbers of `inputs`: "2, 3" gives 5.
int Dialog::GetTotalInputs() const {
  if (!inputs) return 0;
  int total = 0;
  std::string_view rest = *inputs;
  while (true) {
    const auto comma = rest.find(',');
    const std::string_view piece = rest.substr(0, comma);
    const auto first = piece.find_first_not_of(' ');
    int number = 0;
    // from_chars skips no blanks, hence `first`. An empty or non-numeric piece leaves `number` at
    // 0, so "2,,1" gives 3.
    if (first != std::string_view::npos) std::from_chars(piece.data() + first, piece.data() + piece.size(), number);
    total += number;
    if (comma == std::string_view::npos) return total;
    rest.remove_prefix(comma + 1);
  }
}

}  // namespace game
