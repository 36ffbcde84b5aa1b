// What bake learns from one scene or template file: its objects in the file's order with their pictures, hit areas,
// labels, skeletons and the attributes that the game reads. Places are in canvas units (origin at the centre of the
// view box, y up) and absolute until the scene is written.
#pragma once

#include <map>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace bake {

struct CanvasBox {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty = true;

  void Add(const CanvasBox& other);
  void Add(double x, double y);
  double CentreX() const { return (x0 + x1) / 2; }
  double CentreY() const { return (y0 + y1) / 2; }
};

// One run of unnamed shapes of an object, drawn together between two of its named children.
struct Picture {
  std::vector<pugi::xml_node> shapes;
  int after = 0;     // how many of the object's children are drawn before it
  std::string file;  // relative to the content folder, set once rendered
  CanvasBox box;
};

struct ClickCall {
  std::string handler, arg;
};

struct Label {
  CanvasBox box;
  std::string key, font = "speech", color = "#f3e8c8", align = "center", valign = "middle", style;
  double size = 40, minSize = 40;
  bool wrap = true;
};

struct Track {
  std::string bone, property;
  std::vector<std::pair<double, double>> keys;  // time, value
};

struct Animation {
  std::string name;
  double duration = 0;
  bool loop = false;
  std::vector<Track> tracks;
};

struct Skeleton {
  std::string defaultAnimation;
  std::vector<Animation> animations;
};

enum class HitMode { kNone, kBounds };

struct SceneObject {
  std::string name;
  int parent = -1;
  int line = 0;
  pugi::xml_node node;
  std::optional<std::pair<double, double>> pivot;  // canvas
  double originX = 0, originY = 0;                 // canvas place of the group's own (0, 0)
  std::vector<Picture> pictures;
  std::vector<pugi::xml_node> hitShapes;
  std::optional<HitMode> hitMode;  // as the file says
  std::vector<ClickCall> click;
  std::vector<std::string> components, leadsTo, tags;
  std::map<std::string, std::string> fields;
  std::string key;
  bool inactive = false;
  double alpha = 1;
  int order = 0;  // with the order of its ancestors applied
  std::optional<Label> label;
  std::optional<Skeleton> skeleton;

  // Filled in once the pictures are rendered.
  CanvasBox bounds;
  double x = 0, y = 0;
  std::optional<CanvasBox> hit;
};

struct Scene {
  std::string name;  // a scene's file name without .svg, or a template's path
  std::string kind;  // room, screen or template
  double scale = 1;  // picture pixels for each canvas unit
  double width = 2200, height = 1200, viewX = 0, viewY = 0;
  std::vector<SceneObject> objects;
};

}  // namespace bake
