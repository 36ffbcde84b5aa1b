// An option menu: the choices the player picks from, each starting a dialog, and the dialog played on leaving.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct OptionLine {
  std::optional<std::string> dialogKey;
  std::optional<std::string> value;
  std::string loop = "false";
};

struct OptionDialog {
  std::optional<std::string> key;
  std::optional<std::string> byeKey;
  std::optional<std::string> parent;  // the menu that going back returns to
  std::vector<std::shared_ptr<OptionLine>> optionLines;

  OptionDialog Clone() const { return *this; }
};

}  // namespace game
