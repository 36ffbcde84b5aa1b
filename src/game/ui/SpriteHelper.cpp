/*
 * Builds a sheet's path from the mission or the common folder, has the library load it as a
 * template, and returns the pictures of the object with the wanted name.
 */
#include "game/ui/SpriteHelper.h"

#include <spdlog/spdlog.h>

#include "engine/SceneData.h"
#include "engine/World.h"
#include "game/Game.h"
#include "game/inventory/ItemPicture.h"
#include "game/state/Tools.h"

namespace game {

std::vector<engine::Picture> SpriteHelper::GetSpriteInAtlas(std::string_view atlas, std::string_view spriteName) {
  return GetSpriteInAtlasFullURL("Sprites/" + Tools::GetCurrentMission() + "/" + std::string(atlas), spriteName);
}

std::vector<engine::Picture> SpriteHelper::GetGenericSpriteInAtlas(std::string_view atlas,
                                                                   std::string_view spriteName) {
  return GetSpriteInAtlasFullURL("Sprites/Common/" + std::string(atlas), spriteName);
}

std::vector<engine::Picture> SpriteHelper::GetSpriteInAtlasFullURL(std::string_view path, std::string_view spriteName) {
  const engine::SceneData* sheet = nullptr;
  // A failed load ends as an empty list for the caller: the exception is logged and the sheet
  // stays null.
  try {
    sheet = Game::Current().World().Library().Template(path);
  } catch (const std::exception& e) {
    spdlog::error("{}", e.what());
  }
  if (!sheet) return {};
  // Goes by index because PicturesOf takes the object's place in the sheet; of two equal names the
  // first wins.
  for (size_t i = 0; i < sheet->objects.size(); ++i)
    if (sheet->objects[i].name == spriteName) return PicturesOf(*sheet, i);
  return {};
}

}  // namespace game
