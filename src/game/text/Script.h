// The spoken words of one mission in one language: its shouts, dialogs and option menus, in file order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/text/Dialog.h"
#include "game/text/OptionDialog.h"
#include "game/text/Shout.h"

namespace game {

struct Script {
  std::vector<Shout> shouts;
  std::vector<Dialog> dialogs;
  std::vector<OptionDialog> optionDialogs;
};

// Reads a dialog script file's text; `fileName` names the file in errors (TextFileError).
Script ParseScript(std::string_view text, const std::string& fileName);

}  // namespace game
