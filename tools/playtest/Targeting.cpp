/*
 * Finds the screen pixel at which a tap would land on a given object, by trying sample points over
 * its hit areas against the pointer's own hit test. The constructor walks the world once, and that
 * snapshot decides which objects count as active, where they lie and what the hit test sees.
 * Searches by predicate or name, and the listing of reachable targets, go through the live object
 * tree instead and hand each candidate to Locate. An object that joins the tree after construction
 * is therefore found but reported as inactive.
 */
#include "Targeting.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/PointerRouter.h"

namespace playtest {

namespace {

constexpr int kGrid = 7;  // samples each way across a hit area, after its centre

// A null hit, meaning nothing was struck, counts as a miss.
bool Within(const engine::Object& target, const engine::Object* hit) {
  return hit && (hit == &target || target.IsAncestorOf(*hit));
}

// The scene's objects and the kept ones in file order, inactive ones included, for telling "inactive" from "absent".
void ForEachObject(engine::World& world, const std::function<void(engine::Object&)>& f) {
  std::function<void(engine::Object&)> visit = [&](engine::Object& o) {
    f(o);
    for (const auto& child : o.Children()) visit(*child);
  };
  // Only the roots' children are visited, never the roots themselves, and scene objects come
  // before kept ones.
  for (engine::Object* root : {&world.SceneRoot(), &world.KeptRoot()})
    for (const auto& child : root->Children()) visit(*child);
}

}  // namespace

Targeting::Targeting(engine::World& world, const engine::Viewport& viewport)
    : world_(world), viewport_(viewport), entries_(engine::WalkScene(world)) {
  // Having a transform here is what the other methods take as being active.
  for (const engine::WalkEntry& e : entries_)
    if (e.picture == engine::WalkEntry::kObject) transforms_[e.object] = e.transform;
}

std::string Targeting::PathOf(const engine::Object& o) {
  std::string path = o.Name();
  // Stops before the topmost ancestor, so a root's name stays out of the path: root > Menu > Play
  // gives "Menu/Play".
  for (const engine::Object* p = o.Parent(); p && p->Parent(); p = p->Parent()) path = p->Name() + "/" + path;
  return path;
}

Reach Targeting::Locate(engine::Object& object) const {
  Reach reach;
  if (!transforms_.contains(&object)) {
    reach.why = fmt::format("{} inactive", PathOf(object));
    return reach;
  }
  // The hit areas of the object and of what lies inside it: a tap on any of them reaches the object.
  std::vector<std::pair<const engine::Object*, engine::Box>> areas;
  std::function<void(const engine::Object&)> collect = [&](const engine::Object& o) {
    // An inactive object ends the descent, so nothing beneath it adds an area.
    if (!transforms_.contains(&o)) return;
    if (o.hit) areas.emplace_back(&o, *o.hit);
    for (const auto& child : o.Children()) collect(*child);
  };
  collect(object);
  if (areas.empty()) {
    reach.why = fmt::format("{} without a hit area", PathOf(object));
    return reach;
  }
  const engine::PointerRouter& pointer = world_.Pointer();
  const engine::Object* cover = nullptr;
  bool onScreen = false;
  for (const auto& [o, box] : areas) {
    const engine::Affine& transform = transforms_.at(o);
    // The centre goes first, so an unobstructed object is settled by one hit test. The grid then
    // takes cell middles, which keeps samples off the edges: with 7 cells the first lies at 0.5/7,
    // about 0.07 of the width.
    std::vector<engine::Vec2> samples{box.Centre()};
    for (int i = 0; i < kGrid; ++i)
      for (int j = 0; j < kGrid; ++j)
        samples.push_back({engine::Lerp(box.x0, box.x1, (static_cast<float>(i) + 0.5f) / kGrid),
                           engine::Lerp(box.y0, box.y1, (static_cast<float>(j) + 0.5f) / kGrid)});
    for (const engine::Vec2 local : samples) {
      const engine::Vec2 canvas = transform.Apply(local);
      if (!viewport_.visible.Contains(canvas)) continue;
      onScreen = true;
      // A real pointer lands on whole pixels: test the point it will actually report.
      const engine::Vec2 raw = viewport_.ToPixels(canvas);
      const engine::Vec2 pixel{std::round(raw.x), std::round(raw.y)};
      // The rounded pixel goes back to canvas space, since rounding can move the point off a thin
      // area or onto a neighbour.
      const engine::Object* hit = pointer.HitTest(viewport_.ToCanvas(pixel.x, pixel.y), entries_);
      if (Within(object, hit)) {
        reach.object = &object;
        reach.pixel = pixel;
        return reach;
      }
      // Keeps the first obstacle met, in sample order, for the failure message.
      if (!cover && hit) cover = hit;
    }
  }
  if (!onScreen)
    reach.why = fmt::format("{} off screen", PathOf(object));
  else if (cover)
    reach.why = fmt::format("{} covered by {}", PathOf(object), PathOf(*cover));
  else
    reach.why = fmt::format("{} taking no pointer where it lies", PathOf(object));
  return reach;
}

Reach Targeting::First(const std::function<bool(const engine::Object&)>& matches, const std::string& what) const {
  // An active match that cannot be reached says more than an inactive one.
  std::optional<Reach> firstFailure, firstInactive;
  Reach found;
  ForEachObject(world_, [&](engine::Object& o) {
    // Once a match is found the walk still runs to its end, but this return skips the costly
    // Locate for the rest.
    if (found.object || o.Destroying() || !matches(o)) return;
    Reach r = Locate(o);
    if (r.object)
      found = r;
    else if (!transforms_.contains(&o) && !firstInactive)
      firstInactive = r;
    else if (transforms_.contains(&o) && !firstFailure)
      firstFailure = r;
  });
  if (found.object) return found;
  if (firstFailure) return *firstFailure;
  if (firstInactive) return *firstInactive;
  found.why = fmt::format("no {}", what);
  return found;
}

Reach Targeting::Named(const std::string& name) const {
  return First([&](const engine::Object& o) { return o.Name() == name; }, "object named " + name);
}

std::vector<Reach> Targeting::AllReachable() const {
  std::vector<Reach> all;
  ForEachObject(world_, [&](engine::Object& o) {
    if (!o.hit || o.Destroying()) return;
    // A parent and its child can both be listed with the same pixel, because a hit on the child
    // also counts as reaching the parent.
    if (Reach r = Locate(o); r.object) all.push_back(r);
  });
  return all;
}

}  // namespace playtest
