// Plugs the framework's parts into one another once at start: the overlay, speech, scene changes, modals, texts and
// the mission's end each call the others through hooks, so that each also runs alone in its tests.
#pragma once

#include <functional>
#include <string_view>

#include "engine/Object.h"

namespace game {

void InstallGameServices();

// Asks a yes/no question with the common modal; the texts are final words, not keys. The modal's object, or none.
engine::Object* AskYesNo(std::string_view title, std::string_view body, std::string_view yes, std::string_view no,
                         std::function<void()> onYes, std::function<void()> onNo);

// The speech line along the top of the screen (true) or at its foot, where it normally runs.
void PlaceSpeechAtTop(bool top);

}  // namespace game
