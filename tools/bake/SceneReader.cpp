/*
 * Walks the SVG tree once and turns each <g data-name> into a SceneObject, hanging shapes, hit
 * areas and labels on the nearest such group around them. ReadRoot has to come first, because
 * Canvas needs the view box and ReadObject the kind of scene. Walk and ReadObject then call each
 * other down the tree, passing the combined transform and the owner's index in scene_.objects,
 * with -1 for no owner. Animations are only noted on the way and read at the end, when every bone
 * is known. The first fault ends the reading through Fail.
 */
#include "SceneReader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>

#include "AttributeText.h"
#include "SkeletonReader.h"
#include "SvgTransform.h"

namespace bake {
namespace {

using Names = std::set<std::string_view>;

// Elements that draw nothing where they stand.
const Names kNotDrawn{"defs",    "style",  "title",    "desc", "metadata", "linearGradient", "radialGradient",
                      "pattern", "filter", "clipPath", "mask", "marker",   "symbol",         "script"};
// Elements the walk passes through when they are not objects themselves. They may carry no data-
// attribute, so a group with data-order but no data-name is a fault and not silently ignored.
const Names kContainers{"g", "a", "switch"};
const Names kGroupAttributes{"data-name",      "data-click",    "data-key",   "data-leads-to",
                             "data-component", "data-inactive", "data-alpha", "data-order",
                             "data-pivot",     "data-hit",      "data-tag",   "data-skeleton"};
const Names kLabelAttributes{"data-label", "data-font",   "data-size", "data-min-size", "data-color",
                             "data-align", "data-valign", "data-wrap", "data-style"};
const Names kAnimationAttributes{"data-animation", "data-duration", "data-loop"};
const Names kShapeAttributes{"data-hit"};
const Names kFonts{"heading", "paper", "speech"}, kAligns{"left", "center", "right"},
    kValigns{"top", "middle", "bottom"}, kLabelStyles{"outline", "band"}, kKinds{"room", "screen", "template"};
// Applies to inherited orders too: in a room, 9 is the highest order an object can have.
constexpr int kRoomOrderLimit = 10;

std::string_view Name(pugi::xml_node node) {
  return node.name();
}
// Only the presence of data-name counts here. An empty name still makes the group an object, so
// that ReadObject can refuse it with a proper message.
bool IsNamedGroup(pugi::xml_node node) {
  return Name(node) == "g" && node.attribute("data-name");
}

// Takes #rrggbb or #rrggbbaa, without the short #rgb form. The size is tested first, so front() is
// never called on an empty text, and the cast keeps a negative char out of isxdigit, where it
// would be undefined.
bool IsHexColour(std::string_view text) {
  return (text.size() == 7 || text.size() == 9) && text.front() == '#' &&
         std::all_of(text.begin() + 1, text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

// Reads one document once: Read moves the scene out at the end, so a Reader cannot be used again.
// The scene keeps pugixml nodes, which are handles into the parsed document, so that document has
// to outlive the scene.
class Reader {
 public:
  explicit Reader(const SourceDocument& source) : source_(source) {}

  Scene Read() {
    ReadRoot();
    Run outside;
    Walk(source_.Root(), SvgTransform{}, -1, outside);
    // Has to wait for the whole walk, since a skeleton's bones may stand after its metadata in the
    // file.
    for (const auto& [owner, metadata] : animations_) AddAnimation(owner, metadata);
    return std::move(scene_);
  }

 private:
  // The state of one object's drawing order: how many named groups have been met so far, and
  // whether the object's last picture still takes shapes. Shapes in a row share a picture until a
  // named group comes between them.
  struct Run {
    int children = 0;
    bool open = false;
  };

  // Being noreturn lets callers go straight on after a failed check, for instance by dereferencing
  // an optional that was just tested.
  [[noreturn]] void Fail(pugi::xml_node node, const std::string& what) const { source_.Fail(node, what); }

  // Only data- attributes are checked; plain SVG ones such as fill or id pass. `fields` also
  // admits data-field-<name>, whose prefix is 11 characters long, so a bare "data-field-" with no
  // name after it is refused.
  void CheckAttributes(pugi::xml_node node, const Names& allowed, bool fields = false) const {
    for (pugi::xml_attribute attribute : node.attributes()) {
      const std::string_view name = attribute.name();
      if (!name.starts_with("data-") || allowed.contains(name)) continue;
      if (fields && name.starts_with("data-field-") && name.size() > 11) continue;
      if (name == "data-name") Fail(node, "data-name belongs on a <g>, not on <" + std::string(Name(node)) + ">");
      Fail(node, "unknown attribute " + std::string(name) + " on <" + std::string(Name(node)) + ">");
    }
  }

  // The fallback is returned as it is, without a check against `values`. An attribute that is
  // present but empty is not taken as missing and has to be in the set.
  std::string OneOf(pugi::xml_node node, const char* attribute, const Names& values, std::string fallback) const {
    const pugi::xml_attribute found = node.attribute(attribute);
    if (!found) return fallback;
    if (!values.contains(found.value()))
      Fail(node, std::string(attribute) + "=\"" + found.value() + "\" is not one of the values it takes");
    return found.value();
  }

  double Number(pugi::xml_node node, const char* attribute, double fallback) const {
    const pugi::xml_attribute found = node.attribute(attribute);
    if (!found) return fallback;
    const auto value = ReadNumber(found.value());
    if (!value) Fail(node, std::string(attribute) + "=\"" + found.value() + "\" is not a number");
    return *value;
  }

  bool Flag(pugi::xml_node node, const char* attribute) const {
    const pugi::xml_attribute found = node.attribute(attribute);
    if (!found) return false;
    const auto value = ReadFlag(found.value());
    if (!value) Fail(node, std::string(attribute) + "=\"" + found.value() + "\" is neither true nor false");
    return *value;
  }

  // Moves a point from SVG coordinates, with y down, to canvas ones, with the origin in the middle
  // of the view and y up. With a view box of 0 0 1920 1080 the corner (0, 0) becomes (-960, 540)
  // and (1920, 1080) becomes (960, -540).
  std::pair<double, double> Canvas(Point p) const {
    return {p.x - (scene_.viewX + scene_.width / 2), (scene_.viewY + scene_.height / 2) - p.y};
  }

  // A missing transform is the identity; one that cannot be parsed is a fault, as everything below
  // it would land in the wrong place.
  SvgTransform TransformOf(pugi::xml_node node) const {
    const pugi::xml_attribute transform = node.attribute("transform");
    if (!transform) return {};
    const auto parsed = SvgTransform::Parse(transform.value());
    if (!parsed) Fail(node, std::string("cannot read transform=\"") + transform.value() + "\"");
    return *parsed;
  }

  void ReadRoot() {
    const pugi::xml_node root = source_.Root();
    CheckAttributes(root, {"data-kind", "data-template"});
    if (const pugi::xml_attribute viewBox = root.attribute("viewBox")) {
      std::string text = viewBox.value();
      // SVG allows commas as well as spaces between the four numbers.
      std::ranges::replace(text, ',', ' ');
      std::vector<double> numbers;
      for (const std::string& word : Words(text)) {
        if (auto n = ReadNumber(word)) numbers.push_back(*n);
      }
      if (numbers.size() != 4 || numbers[2] <= 0 || numbers[3] <= 0) Fail(root, "cannot read the viewBox");
      scene_.viewX = numbers[0], scene_.viewY = numbers[1], scene_.width = numbers[2], scene_.height = numbers[3];
    }
    scene_.kind = OneOf(root, "data-kind", kKinds, "room");
    // pugixml gives an empty text for a missing attribute, so a template without data-template
    // fails the check below.
    const std::string path = root.attribute("data-template").value();
    if (scene_.kind == "template") {
      // The path has to stay relative and below the templates: "Prefabs/Door" passes, while
      // "/Door", "../Door" and "Prefabs\Door" fail.
      const bool safe = !path.empty() && path.front() != '/' && path.find("..") == std::string::npos &&
                        path.find('\\') == std::string::npos;
      if (!safe) Fail(root, "a template says data-template=\"Prefabs/...\", a path below the templates");
      scene_.name = path;
    } else {
      if (root.attribute("data-template")) Fail(root, "data-template belongs to data-kind=\"template\"");
      // Rooms and screens are named after their file: hall.svg gives "hall".
      scene_.name = source_.File().stem().string();
    }
  }

  // An unnamed group is no object of its own: its shapes and named groups belong to the object around it, in order,
  // so the walk goes through it with the same run.
  void Walk(pugi::xml_node node, const SvgTransform& ctm, int owner, Run& run) {
    for (pugi::xml_node child : node.children()) {
      if (child.type() != pugi::node_element) continue;
      if (kNotDrawn.contains(Name(child))) {
        // Metadata without data-animation is skipped like the other elements that are not drawn,
        // whatever else it holds.
        if (Name(child) == "metadata" && child.attribute("data-animation")) {
          CheckAttributes(child, kAnimationAttributes);
          if (owner < 0) Fail(child, "an animation belongs inside a data-skeleton group");
          animations_.emplace_back(owner, child);
        }
        continue;
      }
      // The child's own transform is already included here, so ReadObject, ReadLabel and the inner
      // Walk must not apply it again.
      const SvgTransform transform = ctm * TransformOf(child);
      if (IsNamedGroup(child)) {
        // The named group gets a run of its own inside ReadObject. Here it only counts as a child
        // and closes the current picture, so that shapes after it are drawn over it.
        ReadObject(child, transform, owner);
        ++run.children;
        run.open = false;
      } else if (Name(child) == "rect" && child.attribute("data-label")) {
        // Neither a label nor a hit shape touches the run, so shapes on both sides of one still
        // share a picture.
        ReadLabel(child, transform, owner);
      } else if (child.attribute("data-hit")) {
        CheckAttributes(child, kShapeAttributes);
        if (owner < 0) Fail(child, "a data-hit shape belongs inside a named group");
        // On a shape the value has to be true; "none" and "bounds" are for named groups.
        if (!Flag(child, "data-hit"))
          Fail(child, "data-hit on a shape marks it as the hit area; leave it out otherwise");
        scene_.objects[owner].hitShapes.push_back(child);
      } else if (kContainers.contains(Name(child))) {
        CheckAttributes(child, {});
        Walk(child, transform, owner, run);
      } else {
        CheckAttributes(child, kShapeAttributes);
        if (owner < 0) Fail(child, "<" + std::string(Name(child)) + "> is drawn outside any group with data-name");
        // This reference into scene_.objects holds only because nothing is added to the vector
        // before it is last used; ReadObject grows the vector, which may move the objects.
        auto& pictures = scene_.objects[owner].pictures;
        // `after` is the number of named children before the picture. Two shapes, a named group
        // and a third shape give two pictures: one of two shapes with after = 0 and one of a
        // single shape with after = 1.
        if (!run.open) pictures.push_back({.after = run.children});
        run.open = true;
        pictures.back().shapes.push_back(child);
      }
    }
  }

  // Fills the object completely before adding it to the scene, then walks its content. `ctm`
  // already includes the group's own transform.
  void ReadObject(pugi::xml_node group, const SvgTransform& ctm, int parent) {
    CheckAttributes(group, kGroupAttributes, true);
    SceneObject object;
    object.name = group.attribute("data-name").value();
    if (object.name.empty() || object.name.find('/') != std::string::npos)
      Fail(group, "data-name=\"" + object.name + "\": a name is not empty and holds no '/'");
    object.parent = parent;
    object.line = source_.Where(group).line;
    object.node = group;
    // The object stands where its group's own (0, 0) lands, not at the middle of what it draws.
    std::tie(object.originX, object.originY) = Canvas(ctm.Apply({0, 0}));
    for (const std::string& call : Split(group.attribute("data-click").value(), ';')) {
      const std::vector<std::string> words = Words(call);
      // Calls are separated by ';' and each is a name with at most one argument: "Open door;
      // Close" gives Open with "door" and Close with an empty argument.
      if (words.size() > 2) Fail(group, "data-click: \"" + call + "\" has more than one argument");
      object.click.push_back({words[0], words.size() == 2 ? words[1] : ""});
    }
    object.key = group.attribute("data-key").value();
    object.leadsTo = Words(group.attribute("data-leads-to").value());
    object.components = Split(group.attribute("data-component").value(), ';');
    object.tags = Words(group.attribute("data-tag").value());
    for (pugi::xml_attribute attribute : group.attributes()) {
      const std::string_view name = attribute.name();
      // data-field-speed="3" becomes the field "speed" with the text "3"; values are not
      // interpreted here.
      if (name.starts_with("data-field-")) object.fields[std::string(name.substr(11))] = attribute.value();
    }
    object.inactive = Flag(group, "data-inactive");
    object.alpha = Number(group, "data-alpha", 1);
    if (object.alpha < 0 || object.alpha > 1) Fail(group, "data-alpha lies between 0 and 1");
    // An object without data-order takes its parent's. The parent's order is final by now, as it
    // was added to the scene before its content was walked.
    object.order = parent >= 0 ? scene_.objects[parent].order : 0;
    if (const pugi::xml_attribute order = group.attribute("data-order")) {
      const auto value = ReadInteger(order.value());
      if (!value) Fail(group, std::string("data-order=\"") + order.value() + "\" is not a whole number");
      object.order = *value;
    }
    if (scene_.kind == "room" && object.order >= kRoomOrderLimit) Fail(group, "a room's objects stay below order 10");
    if (const pugi::xml_attribute pivot = group.attribute("data-pivot")) {
      const std::vector<std::string> words = Words(pivot.value());
      const auto x = words.size() == 2 ? ReadNumber(words[0]) : std::nullopt;
      const auto y = words.size() == 2 ? ReadNumber(words[1]) : std::nullopt;
      if (!x || !y) Fail(group, std::string("data-pivot=\"") + pivot.value() + "\" is not \"x y\"");
      // The pivot is written in the group's own coordinates, so it goes through the same transform
      // as the origin.
      object.pivot = Canvas(ctm.Apply({*x, *y}));
    }
    if (group.attribute("data-hit")) {
      object.hitMode = OneOf(group, "data-hit", {"none", "bounds"}, "") == "none" ? HitMode::kNone : HitMode::kBounds;
    }
    if (const pugi::xml_attribute skeleton = group.attribute("data-skeleton")) {
      if (Trim(skeleton.value()).empty()) Fail(group, "data-skeleton names its default animation");
      object.skeleton = Skeleton{std::string(Trim(skeleton.value())), {}};
    }
    // The object is added before its content is walked, so a parent's index is always lower than
    // those of its descendants. AddAnimation relies on this order.
    const int index = static_cast<int>(scene_.objects.size());
    scene_.objects.push_back(std::move(object));
    Run run;
    Walk(group, ctm, index, run);
  }

  void ReadLabel(pugi::xml_node rect, const SvgTransform& ctm, int owner) {
    CheckAttributes(rect, kLabelAttributes);
    if (owner < 0) Fail(rect, "a label belongs inside a named group");
    SceneObject& object = scene_.objects[owner];
    // An object holds a single label; a second one would overwrite the first.
    if (object.label) Fail(rect, "\"" + object.name + "\" has a label already; give this one a group of its own");
    Label label;
    const double x = Number(rect, "x", 0), y = Number(rect, "y", 0);
    const double w = Number(rect, "width", 0), h = Number(rect, "height", 0);
    // All four corners are needed, since under a rotation any of them can be the outermost.
    // Without a transform, a rect at 10, 20 of 100 by 30 in a 0 0 1920 1080 view spans x from -950
    // to -850 and y from 490 to 520.
    for (const Point corner : {Point{x, y}, Point{x + w, y}, Point{x, y + h}, Point{x + w, y + h}}) {
      const auto [cx, cy] = Canvas(ctm.Apply(corner));
      label.box.Add(cx, cy);
    }
    label.key = rect.attribute("data-label").value();
    label.font = OneOf(rect, "data-font", kFonts, label.font);
    label.size = Number(rect, "data-size", label.size);
    // Without data-min-size the least size equals the size, which leaves the text no room to
    // shrink. It has to be read after data-size.
    label.minSize = Number(rect, "data-min-size", label.size);
    if (label.size <= 0 || label.minSize <= 0 || label.minSize > label.size)
      Fail(rect, "a label's data-min-size and data-size are above 0, the least first");
    label.color = rect.attribute("data-color").as_string(label.color.c_str());
    if (!IsHexColour(label.color)) Fail(rect, "data-color=\"" + label.color + "\" is not #rrggbb or #rrggbbaa");
    label.align = OneOf(rect, "data-align", kAligns, label.align);
    label.valign = OneOf(rect, "data-valign", kValigns, label.valign);
    // Labels wrap unless told otherwise, while Flag gives false for a missing attribute, so
    // absence is tested first.
    label.wrap = !rect.attribute("data-wrap") || Flag(rect, "data-wrap");
    label.style = OneOf(rect, "data-style", kLabelStyles, "");
    object.label = std::move(label);
  }

  // Gives the animation to the nearest skeleton at or above the group that holds it, so the
  // metadata may stand deeper inside. Names are unique within one skeleton, not across the scene.
  void AddAnimation(int owner, pugi::xml_node metadata) {
    int skeleton = owner;
    while (skeleton >= 0 && !scene_.objects[skeleton].skeleton) skeleton = scene_.objects[skeleton].parent;
    if (skeleton < 0) Fail(metadata, "an animation belongs inside a data-skeleton group");
    std::vector<std::string> bones;
    // A bone is any named descendant, at any depth; the skeleton's own group is not one.
    // Descendants come after the skeleton in the list, so the search starts behind it.
    for (size_t i = static_cast<size_t>(skeleton) + 1; i < scene_.objects.size(); ++i) {
      // Climbs until the index is no longer above the skeleton's, which ends because parents come
      // first. With the skeleton at 2, object 5 under 4 under 2 stops at 2 and is a bone; object 6
      // under 0 stops at 0 and is not.
      int up = scene_.objects[i].parent;
      while (up > skeleton) up = scene_.objects[up].parent;
      if (up == skeleton) bones.push_back(scene_.objects[i].name);
    }
    Skeleton& target = *scene_.objects[skeleton].skeleton;
    Animation animation = ReadAnimation(source_, metadata, bones);
    for (const Animation& other : target.animations) {
      if (other.name == animation.name) Fail(metadata, "a second animation \"" + animation.name + "\"");
    }
    target.animations.push_back(std::move(animation));
  }

  const SourceDocument& source_;
  Scene scene_;
  // The owner's index and the metadata node, in document order. An index stays valid while
  // scene_.objects grows, where a pointer would not.
  std::vector<std::pair<int, pugi::xml_node>> animations_;
};

}  // namespace

// Two opposite corners are enough, as both boxes lie along the axes. An empty box is left out,
// because its coordinates mean nothing and would stretch this one.
void CanvasBox::Add(const CanvasBox& other) {
  if (other.empty) return;
  Add(other.x0, other.y0);
  Add(other.x1, other.y1);
}

// The first point replaces the coordinates altogether, so a box far from the origin does not reach
// back to it.
void CanvasBox::Add(double x, double y) {
  if (empty) {
    *this = {x, y, x, y, false};
    return;
  }
  x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
}

Scene ReadScene(const SourceDocument& source) {
  return Reader(source).Read();
}

}  // namespace bake
