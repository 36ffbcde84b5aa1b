// An item's picture as the briefcase, the pick-up banner and the viewer show it: the object of the item's name in
// the mission's item sheet, "Sprites/<Mission>/Items", fitted into a square.
#pragma once

#include <string_view>

#include "engine/Object.h"
#include "engine/SceneData.h"

namespace game {

// The pictures of the sheet's object `at` and its descendants, placed relative to it.
std::vector<engine::Picture> PicturesOf(const engine::SceneData& sheet, size_t at);

// Gives `image` the pictures of the item, centred on its position and scaled to fit a square of `size` units.
// False, with the image left blank, when the sheet has no such item.
bool ShowItemPicture(engine::Object& image, std::string_view mission, std::string_view item, float size);
// The same for any sheet of pictures made as a template ("Sprites/War/PuzzleElements"): the object of that name.
bool ShowSheetPicture(engine::Object& image, std::string_view sheetPath, std::string_view name, float size);

// The square an item picture fills in a template: its field "size", or the given default.
float ItemPictureSize(const engine::Object& image, float fallback = 150);

}  // namespace game
