// A one-off remark, mostly of the fixer: a key and its alternative lines, said in turn when it is repeated.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/text/Line.h"

namespace game {

struct Shout {
  std::optional<std::string> key;
  std::vector<std::shared_ptr<Line>> lines;
};

}  // namespace game
