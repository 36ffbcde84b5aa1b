// One line of a shout or a dialog in a mission's dialog script: who says it, what it says, and what happens when it
// is shown (a trigger, an option menu, the dialog area closing).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace game {

struct Line {
  std::optional<std::string> actor;  // "You" is the fixer; no actor makes a control line
  std::optional<std::string> value;  // may hold "{0}", "{1}" ...
  std::optional<std::string> time;   // whole seconds, used only with forceTime
  std::optional<std::string> optionDialogKey;
  std::optional<std::string> trigger;  // "Object:Method"
  bool forceTime = false;
  std::optional<std::string> close;  // "true" hides the dialog area after the line
  std::optional<std::string> key;    // lets a room drop the line before the dialog starts
  std::optional<std::string> animate;
  std::optional<std::string> color;     // RRGGBB
  std::vector<std::string> parameters;  // set by rooms at run time, never read from a file

  bool IsCloseable() const { return close == "true"; }
};

}  // namespace game
