#include "engine/SceneWalk.h"

#include <algorithm>

#include "engine/World.h"

namespace engine {

namespace {

struct Walker {
  Affine camera;
  std::vector<WalkEntry> entries;
  int sequence = 0;

  void Visit(const Object& o, const Affine& parent, float parentGroupAlpha, int parentOrder, bool parentScreen) {
    if (!o.ActiveSelf() || o.Destroying()) return;
    const bool screen = parentScreen || o.screenSpace;
    const int order = o.order.value_or(parentOrder);
    const Affine transform = parent * o.LocalTransform();
    const float groupAlpha = parentGroupAlpha * o.groupAlpha;
    entries.push_back({&o, transform, groupAlpha, order, sequence++, WalkEntry::kObject});
    const auto& children = o.Children();
    size_t picture = 0;
    for (size_t child = 0; child <= children.size(); ++child) {
      while (picture < o.pictures.size() && o.pictures[picture].after <= static_cast<int>(child))
        entries.push_back({&o, transform, groupAlpha, order, sequence++, static_cast<int>(picture++)});
      // A world sprite's parts fade with it; an interface image's alpha is its own, as only canvas groups reach down.
      if (child < children.size())
        Visit(*children[child], transform, screen ? groupAlpha : groupAlpha * o.alpha, order, screen);
    }
    // What the object's components draw (its label) lies over its pictures and parts.
    entries.push_back({&o, transform, groupAlpha, order, sequence++, WalkEntry::kComponents});
  }
};

}  // namespace

std::vector<WalkEntry> WalkScene(const World& world) {
  auto& w = const_cast<World&>(world);
  Walker walker{w.GetCamera().Transform(), {}, 0};
  // Roots themselves are plain containers; their children are placed in canvas space.
  for (const Object* root : {&w.SceneRoot(), &w.KeptRoot()}) {
    if (!root->ActiveSelf()) continue;
    for (const auto& child : root->Children()) {
      const bool screen = child->screenSpace;
      walker.Visit(*child, screen ? Affine{} : walker.camera, 1, 0, screen);
    }
  }
  std::ranges::stable_sort(walker.entries, [](const WalkEntry& a, const WalkEntry& b) {
    if (a.order != b.order) return a.order < b.order;
    return a.sequence < b.sequence;
  });
  return walker.entries;
}

}  // namespace engine
