// The checks that keep a player from getting stuck in a dialog: every dialog can end, every menu can be left, and
// every key that a script points at exists in it.
#pragma once

#include <string>
#include <vector>

#include "TextSource.h"

namespace bake {

// Appends "file:line: what is wrong" for each fault of one mission's merged script.
void CheckScript(const ScriptSource& script, std::vector<std::string>& errors);

}  // namespace bake
