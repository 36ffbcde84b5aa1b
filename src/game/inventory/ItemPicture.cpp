/*
 * Copies an item's pictures out of a sheet template onto an image, centred and scaled.
 * ShowSheetPicture finds the named object, PicturesOf gathers its pictures with those of its
 * descendants, and the result replaces what the image had.
 */
#include "game/inventory/ItemPicture.h"

#include <charconv>
#include <string>

#include <spdlog/spdlog.h>

#include "engine/SceneData.h"
#include "engine/World.h"

namespace game {

// One pass is enough as long as parents come before their children in the sheet. The object's own
// position is left out: a child at (10, 0) with a child at (0, 5) puts the latter's pictures at
// (10, 5).
std::vector<engine::Picture> PicturesOf(const engine::SceneData& sheet, size_t at) {
  std::vector<engine::Vec2> offset(sheet.objects.size());
  std::vector<bool> inside(sheet.objects.size(), false);
  std::vector<engine::Picture> pictures;
  for (size_t i = at; i < sheet.objects.size(); ++i) {
    const engine::ObjectData& o = sheet.objects[i];
    if (i == at) {
      inside[i] = true;
    } else if (o.parent >= 0 && inside[static_cast<size_t>(o.parent)]) {
      inside[i] = true;
      offset[i] = offset[static_cast<size_t>(o.parent)] + o.position;
    } else {
      continue;
    }
    for (engine::Picture p : o.pictures) {
      p.box = p.box.Offset(offset[i]);
      p.after = 0;
      pictures.push_back(p);
    }
  }
  return pictures;
}

bool ShowItemPicture(engine::Object& image, std::string_view mission, std::string_view item, float size) {
  return ShowSheetPicture(image, "Sprites/" + std::string(mission) + "/Items", item, size);
}

bool ShowSheetPicture(engine::Object& image, std::string_view sheetPath, std::string_view item, float size) {
  // Cleared first, so that every failure below leaves the image blank.
  image.pictures.clear();
  const std::string path(sheetPath);
  const engine::SceneData* sheet = nullptr;
  try {
    sheet = image.GetWorld().Library().Template(path);
  } catch (const std::exception& e) {
    spdlog::error("{}", e.what());
  }
  if (!sheet) return false;
  for (size_t i = 0; i < sheet->objects.size(); ++i) {
    if (sheet->objects[i].name != item) continue;
    std::vector<engine::Picture> pictures = PicturesOf(*sheet, i);
    // A named object without pictures ends the search; later objects of the same name are not
    // tried.
    if (pictures.empty()) break;
    engine::Box bounds = pictures.front().box;
    for (const engine::Picture& p : pictures)
      bounds = {std::min(bounds.x0, p.box.x0), std::min(bounds.y0, p.box.y0), std::max(bounds.x1, p.box.x1),
                std::max(bounds.y1, p.box.y1)};
    // The longer side is fitted: a 200 by 100 picture at size 120 is scaled by 0.6 to 120 by 60.
    // The floor of 1 avoids dividing by zero when the box is empty.
    const float scale = size / std::max({bounds.Width(), bounds.Height(), 1.0f});
    const engine::Vec2 centre = bounds.Centre();
    for (engine::Picture& p : pictures) {
      const engine::Box b = p.box.Offset({-centre.x, -centre.y});
      p.box = {b.x0 * scale, b.y0 * scale, b.x1 * scale, b.y1 * scale};
    }
    image.pictures = std::move(pictures);
    return true;
  }
  spdlog::warn("{} has no picture of the item {}", path, item);
  return false;
}

float ItemPictureSize(const engine::Object& image, float fallback) {
  const std::string_view field = image.attributes.Field("size");
  float size = fallback;
  // A field that does not start with a number leaves the fallback in place.
  if (!field.empty()) std::from_chars(field.data(), field.data() + field.size(), size);
  return size;
}

}  // namespace game
