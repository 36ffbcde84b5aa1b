// Pictures by name from a sheet of the content, for a room or modal that changes what an object shows: the current
// mission's sheets ("Sprites/<Mission>/<sheet>"), the common ones ("Sprites/Common/<sheet>"), or any by its path.
#pragma once

#include <string_view>
#include <vector>

#include "engine/Object.h"

namespace game {

class SpriteHelper {
 public:
  // The pictures of the first object of that name in the sheet, placed relative to it; none when the sheet or the
  // name is not there (a missing sheet is also logged).
  static std::vector<engine::Picture> GetSpriteInAtlas(std::string_view atlas, std::string_view spriteName);
  static std::vector<engine::Picture> GetGenericSpriteInAtlas(std::string_view atlas, std::string_view spriteName);
  static std::vector<engine::Picture> GetSpriteInAtlasFullURL(std::string_view path, std::string_view spriteName);
};

}  // namespace game
