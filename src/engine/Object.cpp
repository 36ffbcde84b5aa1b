/*
 * Keeps the scene as a tree in which each object owns its children and components. Active state,
 * transform, drawing order and screen space are worked out on request by walking up the parents,
 * so nothing cached needs refreshing when the tree changes. Activation runs the other way, down
 * through the active children, with creation steps before activation steps. Destroying objects and
 * removing components are handed to the world.
 */
#include "engine/Object.h"

#include <algorithm>
#include <deque>

#include "engine/World.h"

namespace engine {

// The first field of that name wins. An empty result may mean a missing field or an empty value.
std::string_view ObjectAttributes::Field(std::string_view name) const {
  for (const auto& [key, value] : fields)
    if (key == name) return value;
  return {};
}

Object::Object(World& world, std::string name) : world_(world), name_(std::move(name)) {}

Object::~Object() {
  // Children go first, so that a component's end step still finds its parent.
  children_.clear();
  components_.clear();
}

bool Object::HasTag(std::string_view tag) const {
  return std::ranges::find(tags_, tag) != tags_.end();
}

bool Object::Active() const {
  for (const Object* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

// Under an inactive parent only the flag changes; the steps run once an activation from above
// reaches this object.
void Object::SetActive(bool active) {
  if (active_ == active) return;
  const bool parentActive = !parent_ || parent_->Active();
  active_ = active;
  if (parentActive) Activated(active);
}

// Tells the subtree's components that they became active or inactive, and creates those never created.
void Object::Activated(bool active) {
  if (active) RunCreate();
  for (auto& c : components_) {
    // A component not yet created has had no activation, so it is not told of a deactivation
    // either.
    if (!c->created_) continue;
    Component::Guarded("an activation step", [&] { active ? c->OnActivate() : c->OnDeactivate(); });
  }
  // A child switched off by its own flag stays inactive whatever its parent does, so its whole
  // branch is skipped.
  for (auto& child : children_)
    if (child->active_) child->Activated(active);
}

void Object::RunCreate() {
  // Counts by index because a creation step may add components and grow the list; the new ones are
  // then created in this same loop.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (c.created_) continue;
    // Set before the call, so that a step leading back here does not run twice, and one that
    // throws is not tried again.
    c.created_ = true;
    Component::Guarded("a creation step", [&] { c.OnCreate(); });
  }
}

Object& Object::AddChild(std::string name) {
  return Adopt(std::make_unique<Object>(world_, std::move(name)));
}

Object& Object::Adopt(std::unique_ptr<Object> child, size_t index) {
  child->parent_ = this;
  Object& ref = *child;
  // An index past the end appends the child.
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
  return ref;
}

// Ownership passes to the caller, and dropping the result destroys the child. Null means it is not
// a direct child.
std::unique_ptr<Object> Object::Release(Object& child) {
  const auto it = std::ranges::find_if(children_, [&](const auto& c) { return c.get() == &child; });
  if (it == children_.end()) return nullptr;
  std::unique_ptr<Object> owned = std::move(*it);
  children_.erase(it);
  owned->parent_ = nullptr;
  return owned;
}

void Object::SetParent(Object& parent) {
  // Moving an object under its own descendant would cut both off from the tree in a loop.
  if (parent_ == &parent || IsAncestorOf(parent)) return;
  // Taken before the move, while the old parents still count.
  const Affine world = WorldTransform();
  std::unique_ptr<Object> self = parent_->Release(*this);
  parent.Adopt(std::move(self));
  // Keeps its place on screen, as a re-parented sprite does.
  const Affine local = parent.WorldTransform().Inverse() * world;
  // Only the position is converted; rotation and scale keep their local values and now combine
  // with the new parent's.
  position = {local.tx, local.ty};
}

size_t Object::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  const auto it = std::ranges::find_if(siblings, [&](const auto& c) { return c.get() == this; });
  return static_cast<size_t>(it - siblings.begin());
}

// The index counts the siblings without this object: in A, B, C, moving A to 1 gives B, A, C.
void Object::SetSiblingIndex(size_t index) {
  if (!parent_) return;
  Object* parent = parent_;
  auto self = parent->Release(*this);
  parent->Adopt(std::move(self), index);
}

Object* Object::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (const auto& child : children_) {
    if (child->name_ != head) continue;
    if (slash == std::string_view::npos) return child.get();
    // When the rest of the path fails here, the search goes on to the next child of the same name.
    if (Object* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

// Searches level by level, so the match nearest to this object wins; the object itself is not
// tested.
Object* Object::FindDeep(std::string_view name) const {
  std::deque<const Object*> queue{this};
  while (!queue.empty()) {
    const Object* o = queue.front();
    queue.pop_front();
    for (const auto& child : o->children_) {
      if (child->name_ == name) return child.get();
      queue.push_back(child.get());
    }
  }
  return nullptr;
}

bool Object::IsAncestorOf(const Object& other) const {
  for (const Object* o = other.parent_; o; o = o->parent_)
    if (o == this) return true;
  return false;
}

void Object::AddComponent(std::unique_ptr<Component> component) {
  component->object_ = this;
  Component& ref = *component;
  components_.push_back(std::move(component));
  world_.ComponentAdded(ref);
}

void Object::RemoveComponent(Component& component) {
  world_.RemoveComponentLater(component);
}

Affine Object::WorldTransform() const {
  Affine m = LocalTransform();
  // Each parent goes on the left, so the innermost transform acts first.
  for (const Object* o = parent_; o; o = o->parent_) m = o->LocalTransform() * m;
  return m;
}

void Object::SetWorldPosition(Vec2 p) {
  const Vec2 local = parent_ ? parent_->WorldTransform().Inverse().Apply(p) : p;
  position = local;
}

// The nearest order set wins and is not added to those above; an explicit 0 counts as set.
int Object::Order() const {
  for (const Object* o = this; o; o = o->parent_)
    if (o->order) return *o->order;
  return 0;
}

bool Object::ScreenSpace() const {
  for (const Object* o = this; o; o = o->parent_)
    if (o->screenSpace) return true;
  return false;
}

void Object::Destroy() {
  if (destroying_) return;
  destroying_ = true;
  world_.ScheduleDestroy(*this);
}

// The copy has no parent until the caller adopts it. Components are made afresh from their names,
// so values set on the originals are not carried over here.
std::unique_ptr<Object> Object::CloneTree(std::string name) const {
  auto copy = std::make_unique<Object>(world_, std::move(name));
  copy->tags_ = tags_;
  copy->active_ = active_;
  copy->position = position;
  copy->rotation = rotation;
  copy->scale = scale;
  copy->pictures = pictures;
  copy->tint = tint;
  copy->alpha = alpha;
  copy->groupAlpha = groupAlpha;
  copy->order = order;
  copy->screenSpace = screenSpace;
  copy->hit = hit;
  copy->attributes = attributes;
  copy->componentNames_ = componentNames_;
  for (const auto& name : componentNames_)
    if (auto c = world_.MakeComponent(name)) copy->AddComponent(std::move(c));
  for (const auto& child : children_) copy->Adopt(child->CloneTree(child->name_));
  return copy;
}

}  // namespace engine
