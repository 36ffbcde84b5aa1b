// The device locale under which the game's first start chooses a given language of its own, so that a script can
// be played in any of the thirteen languages as a player with that device would meet it.
#pragma once

#include <optional>
#include <string_view>

#include "platform/SystemLocale.h"

namespace playtest {

// The locale for a language code of the game ("ru", "ch", "fl"); nothing for a code the game does not have.
std::optional<platform::SystemLocale> LocaleFor(std::string_view code);

}  // namespace playtest
