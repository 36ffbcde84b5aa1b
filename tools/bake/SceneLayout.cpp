/*
 * Works out where each object stands and where it takes the pointer, in passes that depend on each
 * other. Hit shapes are measured first, then bounds are gathered from the last object to the
 * first, and finally positions and hit areas are derived from the finished bounds.
 */
#include "SceneLayout.h"

#include <algorithm>

namespace bake {
namespace {

// A hotspot is at least this big each way, so that a finger finds it.
constexpr double kLeastHit = 70;

// Grows a box evenly about its centre and never shrinks it: with a size of 70, a box 30 wide and
// 100 high gains 20 on the left and right and keeps its height.
CanvasBox AtLeast(CanvasBox box, double size) {
  const double growX = std::max(0.0, size - (box.x1 - box.x0)) / 2, growY = std::max(0.0, size - (box.y1 - box.y0)) / 2;
  return {box.x0 - growX, box.y0 - growY, box.x1 + growX, box.y1 + growY, false};
}

}  // namespace

void PlaceObjects(Scene& scene, const PictureRenderer& renderer, const SourceDocument& source) {
  // The shapes of all objects are measured in one call, and `nextHit` below hands the results out
  // again, so both loops must visit objects and shapes in the same order.
  std::vector<pugi::xml_node> hitShapes;
  for (const SceneObject& object : scene.objects)
    hitShapes.insert(hitShapes.end(), object.hitShapes.begin(), object.hitShapes.end());
  const std::vector<CanvasBox> hitBounds = renderer.Bounds(hitShapes);

  size_t nextHit = 0;
  std::vector<CanvasBox> ownHits(scene.objects.size());
  for (size_t i = 0; i < scene.objects.size(); ++i) {
    for (pugi::xml_node shape : scene.objects[i].hitShapes) {
      if (hitBounds[nextHit].empty) source.Fail(shape, "this data-hit shape covers nothing");
      ownHits[i].Add(hitBounds[nextHit++]);
    }
  }

  // Children come after their parent in the file, so going backwards each object's descendants are done first.
  for (size_t i = scene.objects.size(); i-- > 0;) {
    SceneObject& object = scene.objects[i];
    for (const Picture& picture : object.pictures) object.bounds.Add(picture.box);
    object.bounds.Add(ownHits[i]);
    if (object.label) object.bounds.Add(object.label->box);
    if (object.parent >= 0) scene.objects[object.parent].bounds.Add(object.bounds);
  }

  for (SceneObject& object : scene.objects) {
    // A pivot wins over the centre of the bounds; an object with neither stands at its group's own
    // origin.
    if (object.pivot) {
      std::tie(object.x, object.y) = *object.pivot;
    } else if (!object.bounds.empty) {
      object.x = object.bounds.CentreX(), object.y = object.bounds.CentreY();
    } else {
      object.x = object.originX, object.y = object.originY;
    }
    const size_t index = static_cast<size_t>(&object - scene.objects.data());
    const bool target = !object.click.empty() || object.hitMode || !object.hitShapes.empty();
    // An unset hit mode does not equal kNone, so a clickable object without one still gets an
    // area, while kNone turns it off even when there are clicks or hit shapes.
    if (!target || object.hitMode == HitMode::kNone) continue;
    // Hit shapes replace the drawn area rather than adding to it. Without them the bounds serve,
    // and those include the object's descendants.
    const CanvasBox area = object.hitShapes.empty() ? object.bounds : ownHits[index];
    if (area.empty)
      source.Fail(object.node,
                  "\"" + object.name + "\" takes the pointer but draws nothing on the canvas to take it on");
    object.hit = AtLeast(area, kLeastHit);
  }
}

}  // namespace bake
