// The keys of the keyboard as the game names them: letters follow the keyboard's layout, digits keep apart the main
// row and the keypad.
#pragma once

#include <SDL.h>

#include "engine/Input.h"

namespace platform {

engine::Key KeyFromSdl(const SDL_Keysym& key);

}  // namespace platform
