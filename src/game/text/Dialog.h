// A conversation of several lines with named actors. Copies share their line records with the script, so a room
// can drop lines from its copy while a parameter set on a line is seen by every later copy.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/text/Line.h"

namespace game {

struct Dialog {
  std::optional<std::string> key;
  std::optional<std::string> method;  // trigger run when the dialog starts
  std::optional<std::string> inputs;
  std::optional<std::string> onSubmit;
  std::optional<std::string> color;  // default colour of the other actors' lines
  std::optional<std::string> byeKey;
  std::vector<std::shared_ptr<Line>> lines;

  Dialog Clone() const { return *this; }
  bool IsItInput() const { return inputs.has_value(); }
  int GetTotalInputs() const;
};

}  // namespace game
