// Every scene the game can load: the menus, the intro and the endings, and each mission's rooms. A scene name that
// comes from the store or a script is looked up here before it is loaded, so no other text becomes a path.
#pragma once

#include <string_view>

namespace game {

bool IsKnownScene(std::string_view scene);

}  // namespace game
