// A thing in a scene: a sprite, a hotspot, a label, a modal's panel. Objects form a named tree; each has a
// position in its parent, pictures, a fade alpha, and components.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Geometry.h"
#include "engine/Handle.h"

namespace engine {

class World;

struct Picture {
  std::string file;  // relative to the content folder
  Box box;           // relative to the object's position
  int after = 0;     // how many of the object's children are drawn before this picture
};

// A call that a tap, a dialog line or a button makes: a handler's name with at most one argument.
struct Call {
  std::string handler;
  HandlerArg arg;
};

// The attributes that a scene file gives an object, kept for its components to read.
struct ObjectAttributes {
  std::vector<Call> click;
  std::string key;                   // text key of a hotspot's name
  std::vector<std::string> leadsTo;  // scenes an exit may lead to
  std::vector<std::pair<std::string, std::string>> fields;
  int sourceLine = 0;
  std::string_view Field(std::string_view name) const;
};

class Object : public Lifetime {
 public:
  Object(World& world, std::string name);
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object() override;

  World& GetWorld() const { return world_; }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  bool HasTag(std::string_view tag) const;
  void AddTag(std::string tag) { tags_.push_back(std::move(tag)); }

  // Active state. An object takes part in the frame only while it and all its ancestors are active.
  bool ActiveSelf() const { return active_; }
  bool Active() const;
  void SetActive(bool active);

  // The tree.
  Object* Parent() const { return parent_; }
  std::span<const std::unique_ptr<Object>> Children() const { return children_; }
  Object& AddChild(std::string name);
  Object& Adopt(std::unique_ptr<Object> child, size_t index = SIZE_MAX);
  std::unique_ptr<Object> Release(Object& child);
  void SetParent(Object& parent);
  size_t SiblingIndex() const;
  void SetSiblingIndex(size_t index);
  // A child by path ("Items/Keys"), inactive ones included.
  Object* Find(std::string_view path) const;
  // The first descendant of that name, breadth-first, inactive ones included.
  Object* FindDeep(std::string_view name) const;
  bool IsAncestorOf(const Object& other) const;

  // Components.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    AddComponent(std::move(component));
    return ref;
  }
  void AddComponent(std::unique_ptr<Component> component);
  void RemoveComponent(Component& component);  // at the end of the frame
  template <class T>
  T* Get() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* GetInChildren() const {
    if (T* t = Get<T>()) return t;
    for (const auto& child : children_)
      if (T* t = child->GetInChildren<T>()) return t;
    return nullptr;
  }
  template <class T>
  T* GetInParent() const {
    for (const Object* o = this; o; o = o->parent_)
      if (T* t = o->Get<T>()) return t;
    return nullptr;
  }
  std::span<const std::unique_ptr<Component>> Components() const { return components_; }

  // Placement, relative to the parent: move, turn (degrees, counter-clockwise) and scale about the position.
  Vec2 position;
  float rotation = 0;
  Vec2 scale{1, 1};
  Affine LocalTransform() const { return Affine::Make(position, rotation, scale); }
  Affine WorldTransform() const;
  Vec2 WorldPosition() const { return WorldTransform().Apply({}); }
  void SetWorldPosition(Vec2 p);

  // Looks. alpha is the object's fade and groupAlpha a canvas group's. In the world a sprite's fade reaches its
  // children, its parts (a figure's bones); on an interface canvas only groupAlpha multiplies down the tree.
  std::vector<Picture> pictures;
  Color tint;
  float alpha = 1;
  float groupAlpha = 1;
  std::optional<int> order;  // drawing layer of this object and its descendants; unset: the parent's
  bool screenSpace = false;  // drawn without the camera (interface canvases)
  int Order() const;
  bool ScreenSpace() const;

  // The pointer. hit is relative to the position; an object without one lets the pointer through, and so does a
  // world sprite faded to nothing or an interface part of a canvas group that is.
  std::optional<Box> hit;
  bool blocksChildren = false;  // a canvas group that stops the pointer reaching anything under it
  bool passesPointer = false;   // a canvas group that lets the pointer through its whole subtree

  ObjectAttributes attributes;

  // Destroys the object and its subtree at the end of the frame; until then it is still found and callable.
  void Destroy();
  bool Destroying() const { return destroying_; }

  // A copy of this object and its subtree with fresh components made from the same scene data, not yet in a tree.
  std::unique_ptr<Object> CloneTree(std::string name) const;

 private:
  friend class World;
  void Activated(bool active);
  void RunCreate();

  World& world_;
  std::string name_;
  std::vector<std::string> tags_;
  bool active_ = true;
  bool destroying_ = false;
  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::string> componentNames_;  // as the scene file named them, for clones
};

}  // namespace engine
