/*
 * Converts a placed scene from absolute canvas coordinates to the relative ones of the JSON. Each
 * object is positioned against its parent, while its picture, label, bounds and hit boxes are
 * measured from its own position, so positions must be final beforehand. The scene itself is not
 * changed. Keys appear in the order written here, because ordered_json keeps insertion order.
 */
#include "SceneJson.h"

#include <cmath>

namespace bake {
namespace {

using Json = nlohmann::ordered_json;

// Hundredths of a unit are finer than any screen shows, and keep the files readable.
double Round(double value) {
  const double rounded = std::round(value * 100) / 100;
  // Negative zero also equals 0, so -0.004 is written as a plain 0 and not as -0.0.
  return rounded == 0 ? 0 : rounded;
}

// Takes the absolute position of the owner as x and y. A box from (-1050, 550) to (-950, 580) on
// an object at (-1000, 565) becomes [-50, -15, 50, 15].
Json BoxJson(const CanvasBox& box, double x, double y) {
  return Json::array({Round(box.x0 - x), Round(box.y0 - y), Round(box.x1 - x), Round(box.y1 - y)});
}

Json LabelJson(const Label& label, double x, double y) {
  return {{"key", label.key},     {"box", BoxJson(label.box, x, y)}, {"font", label.font},
          {"size", label.size},   {"minSize", label.minSize},        {"color", label.color},
          {"align", label.align}, {"valign", label.valign},          {"wrap", label.wrap},
          {"style", label.style}};
}

// Animations are keyed by name, so a later one with the same name would replace the earlier. Times
// and values are written unrounded.
Json SkeletonJson(const Skeleton& skeleton) {
  Json animations = Json::object();
  for (const Animation& animation : skeleton.animations) {
    Json tracks = Json::array();
    for (const Track& track : animation.tracks) {
      Json keys = Json::array();
      // Two numbers in braces make a two-element array; nlohmann makes an object only when every
      // element is a pair that starts with a string, as in the lines below.
      for (const auto& [time, value] : track.keys) keys.push_back({time, value});
      tracks.push_back({{"bone", track.bone}, {"property", track.property}, {"keys", keys}});
    }
    animations[animation.name] = {{"duration", animation.duration}, {"loop", animation.loop}, {"tracks", tracks}};
  }
  return {{"default", skeleton.defaultAnimation}, {"animations", animations}};
}

Json ObjectJson(const Scene& scene, const SceneObject& object) {
  // An object without a parent is measured from the canvas origin. With a parent at (100, 50), an
  // object at (130.5, 20) gets the position (30.5, -30).
  const double parentX = object.parent >= 0 ? scene.objects[object.parent].x : 0;
  const double parentY = object.parent >= 0 ? scene.objects[object.parent].y : 0;
  Json pictures = Json::array();
  for (const Picture& picture : object.pictures) {
    pictures.push_back(
        {{"file", picture.file}, {"box", BoxJson(picture.box, object.x, object.y)}, {"after", picture.after}});
  }
  Json click = Json::array();
  for (const ClickCall& call : object.click) click.push_back({{"handler", call.handler}, {"arg", call.arg}});
  // Missing bounds, hit area, label or skeleton are written as null, so every object has the same
  // set of keys.
  return {{"name", object.name},
          {"parent", object.parent},
          {"line", object.line},
          {"position", {Round(object.x - parentX), Round(object.y - parentY)}},
          {"pictures", pictures},
          {"bounds", object.bounds.empty ? Json(nullptr) : BoxJson(object.bounds, object.x, object.y)},
          {"hit", object.hit ? BoxJson(*object.hit, object.x, object.y) : Json(nullptr)},
          {"click", click},
          {"components", object.components},
          {"fields", object.fields},
          {"key", object.key},
          {"leadsTo", object.leadsTo},
          {"inactive", object.inactive},
          {"alpha", object.alpha},
          {"order", object.order},
          {"tags", object.tags},
          {"label", object.label ? LabelJson(*object.label, object.x, object.y) : Json(nullptr)},
          {"skeleton", object.skeleton ? SkeletonJson(*object.skeleton) : Json(nullptr)}};
}

}  // namespace

nlohmann::ordered_json SceneJson(const Scene& scene) {
  Json objects = Json::array();
  // `parent` is an index into scene.objects, so the array must hold all objects in the same order
  // for it to point at the right one.
  for (const SceneObject& object : scene.objects) objects.push_back(ObjectJson(scene, object));
  return {{"name", scene.name}, {"kind", scene.kind}, {"scale", scene.scale}, {"objects", objects}};
}

}  // namespace bake
