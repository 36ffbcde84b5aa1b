/*
 * Drives the game frame by frame over two object trees, one replaced at each scene swap and one
 * that outlives it. Objects are first built from scene data and then given their creation steps,
 * and a component joins the repeated steps only after its first-frame step. Destruction and scene
 * loads that a step asks for are queued and carried out near the end of Frame, so the trees keep
 * their objects while steps run. The queues hold handles, which are tested before use because
 * their target may have gone in the meantime.
 */
#include "engine/World.h"

#include <spdlog/spdlog.h>
#include <algorithm>

#include "engine/Label.h"
#include "engine/ParticleSystem.h"
#include "engine/PointerRouter.h"
#include "engine/SceneWalk.h"
#include "engine/Skeleton.h"
#include "engine/TypedText.h"

namespace engine {

// Members are initialised in the order the class declares them, so setup_ is already filled when
// the random source and the library read from it.
World::World(WorldSetup setup)
    : setup_(std::move(setup)),
      random_(setup_.seed),
      library_(std::make_unique<SceneLibrary>(setup_.content)),
      pointer_(std::make_unique<PointerRouter>(*this)),
      sceneRoot_(std::make_unique<Object>(*this, "Scene")),
      keptRoot_(std::make_unique<Object>(*this, "Kept")) {
  // The accessors Text() and Sound() dereference these without a check, so both must be set before
  // the constructor ends.
  if (!setup_.text) setup_.text = std::make_shared<EstimatedTextEngine>();
  if (!setup_.sound) setup_.sound = std::make_shared<SilentSoundDevice>();
  RegisterComponent("Label", [] { return std::make_unique<Label>(); });
  RegisterComponent("Skeleton", [] { return std::make_unique<Skeleton>(); });
  RegisterComponent("ParticleSystem", [] { return std::make_unique<ParticleSystem>(); });
}

World::~World() {
  // End steps run while the world is still whole.
  ForEachComponent([](Component& c) {
    // End steps pair with creation steps: a component that was never created gets none.
    if (c.created_) Component::Guarded("an end step", [&] { c.OnEnd(); });
  });
  // Routines and tweens go before the objects, so that none of them outlives something it may
  // refer to.
  routines_.clear();
  routinesStarting_.clear();
  tweens_.Clear();
  sceneRoot_.reset();
  keptRoot_.reset();
}

void World::RegisterComponent(std::string name, ComponentFactory factory) {
  components_[std::move(name)] = std::move(factory);
}

std::unique_ptr<Component> World::MakeComponent(std::string_view name) const {
  const auto it = components_.find(std::string(name));
  if (it == components_.end()) return nullptr;
  return it->second();
}

void World::RegisterScene(std::string scene, SceneScript script) {
  scripts_[std::move(scene)] = std::move(script);
}

// The last request wins. LoadScene and LoadSceneAsync each drop what the other has pending, so at
// most one of the two is set when SwapScene looks.
void World::LoadScene(std::string scene) {
  pendingLoad_.reset();
  pendingScene_ = std::move(scene);
}

std::shared_ptr<SceneLoad> World::LoadSceneAsync(std::string scene) {
  pendingScene_.reset();
  pendingLoad_ = std::make_shared<SceneLoad>();
  pendingLoad_->scene = std::move(scene);
  pendingLoad_->allowActivation = true;
  return pendingLoad_;
}

bool World::SceneExists(std::string_view scene) const {
  return library_->SceneExists(scene);
}

// Works in two passes, objects and then components, and returns the first object made, or null
// when the data holds none. A parent is given as an index into the same list, with a negative one
// meaning the parent passed in.
Object* World::Build(const SceneData& data, Object& parent) {
  std::vector<Object*> made;
  made.reserve(data.objects.size());
  Object* first = nullptr;
  for (const ObjectData& d : data.objects) {
    // A parent must stand before its children in the data: at() throws on an index that has not
    // been made yet.
    Object& under = d.parent < 0 ? parent : *made.at(static_cast<size_t>(d.parent));
    Object& o = under.AddChild(d.name);
    if (!first) first = &o;
    o.position = d.position;
    o.pictures = d.pictures;
    o.alpha = d.alpha;
    // The file gives every object its layer; only where the layer changes does an object start a canvas of its own.
    // Templates are interface canvases; in rooms and screens a canvas above layer 0 stands still under the camera.
    const int parentOrder = d.parent < 0 ? 0 : data.objects[static_cast<size_t>(d.parent)].order.value_or(0);
    // For example, a top object on layer 2 gets order 2, its child on layer 2 gets none, and a
    // grandchild on layer 3 gets order 3.
    if (d.order && (*d.order != parentOrder || d.parent < 0)) o.order = d.order;
    o.screenSpace = d.parent < 0 ? (data.kind == "template" || d.order.value_or(0) > 0)
                                 : (o.order.has_value() && *o.order != parentOrder && *o.order > 0);
    o.attributes = d.attributes;
    for (const auto& tag : d.tags) o.AddTag(tag);
    if (!d.hitNone) o.hit = d.hit;
    o.active_ = !d.inactive;
    made.push_back(&o);
  }
  // Components come once the tree stands, so that their constructors may look at children.
  for (size_t i = 0; i < data.objects.size(); ++i) {
    const ObjectData& d = data.objects[i];
    Object& o = *made[i];
    std::vector<std::string> names = d.components;
    // This test comes before the label and skeleton are added, so a clickable object with only a
    // label still gets its Button or Interactable.
    if (!d.attributes.click.empty() && names.empty()) names.push_back(data.kind == "room" ? "Interactable" : "Button");
    if (d.label) names.insert(names.begin(), "Label");
    // Inserted in front after the label, so the final order is skeleton, label, then the
    // components named in the file.
    if (!d.skeleton.is_null()) names.insert(names.begin(), "Skeleton");
    for (const auto& name : names) {
      auto component = MakeComponent(name);
      if (!component) {
        spdlog::error("{}:{}: {} asks for a component \"{}\" that the game does not have", data.source, d.line, d.name,
                      name);
        continue;
      }
      // The plain pointer is taken before ownership moves into the object, as the configuration
      // below still needs the component.
      Component* made = component.get();
      o.componentNames_.push_back(name);
      o.AddComponent(std::move(component));
      // The engine's own components take their data from the scene file; a label looks its key up when created.
      if (auto* label = dynamic_cast<Label*>(made); label && d.label) {
        label->style = d.label->style;
        label->box = d.label->box;
        label->SetKeyOnCreate(d.label->key);
      }
      if (auto* skeleton = dynamic_cast<Skeleton*>(made); skeleton && !d.skeleton.is_null())
        skeleton->Configure(d.skeleton);
    }
  }
  return first;
}

// Builds the whole template and then runs creation steps from the top down, skipping inactive
// branches. A template that cannot be loaded is logged and gives null, so callers must check the
// result.
Object* World::Instantiate(std::string_view templatePath, Object* parent) {
  const SceneData* data = nullptr;
  try {
    data = library_->Template(templatePath);
  } catch (const std::exception& e) {
    spdlog::error("{}", e.what());
    return nullptr;
  }
  Object& under = parent ? *parent : *sceneRoot_;
  // New objects are appended, so everything from this index on came from the template; siblings
  // that were already there are not created again.
  const size_t before = under.Children().size();
  Object* first = Build(*data, under);
  for (size_t i = before; i < under.Children().size(); ++i) {
    Object& made = *under.Children()[i];
    if (made.Active()) {
      std::function<void(Object&)> create = [&](Object& o) {
        if (!o.ActiveSelf()) return;
        o.RunCreate();
        for (const auto& child : o.Children()) create(*child);
      };
      create(made);
    }
  }
  return first;
}

// Moves ownership from the current parent to the kept root, which SwapScene leaves alone. An
// object without a parent has no owner to release it and stays where it is.
void World::Keep(Object& object) {
  if (object.Parent() == keptRoot_.get()) return;
  Object* parent = object.Parent();
  if (!parent) return;
  keptRoot_->Adopt(parent->Release(object));
}

// Visits parents before children. An inactive object hides its whole branch, and the two roots
// themselves are not passed to f.
void World::ForEachActive(const std::function<void(Object&)>& f) const {
  std::function<void(Object&)> visit = [&](Object& o) {
    if (!o.ActiveSelf()) return;
    f(o);
    for (size_t i = 0; i < o.Children().size(); ++i) visit(*o.Children()[i]);
  };
  for (const auto& child : sceneRoot_->Children()) visit(*child);
  for (const auto& child : keptRoot_->Children()) visit(*child);
}

Object* World::Find(std::string_view name) const {
  Object* found = nullptr;
  // The walk cannot be stopped early, so the test on found is what keeps the first match.
  ForEachActive([&](Object& o) {
    if (!found && o.Name() == name) found = &o;
  });
  return found;
}

std::vector<Object*> World::FindAll(std::string_view name) const {
  std::vector<Object*> found;
  ForEachActive([&](Object& o) {
    if (o.Name() == name) found.push_back(&o);
  });
  return found;
}

std::vector<Object*> World::FindWithTag(std::string_view tag) const {
  std::vector<Object*> found;
  ForEachActive([&](Object& o) {
    if (o.HasTag(tag)) found.push_back(&o);
  });
  return found;
}

RoutineHandle World::StartRoutine(Component& owner, Routine routine) {
  // The flag is shared between the caller's handle and the running entry; once it is false,
  // RunRoutinesAndCalls skips the routine and then drops it.
  auto alive = std::make_shared<bool>(true);
  RoutineHandle handle(alive);
  RunningRoutine running{Handle<Component>(owner), std::move(routine), alive};
  // The first step runs inside the call.
  running.routine.Begin();
  // Within a frame the routine may have been started by another one while routines_ is being
  // looped over, and growing that vector would invalidate the loop. It waits in routinesStarting_
  // and is first asked to resume in the next frame. A routine that finished in its first step is
  // not stored.
  if (!running.routine.Done()) (inFrame_ ? routinesStarting_ : routines_).push_back(std::move(running));
  return handle;
}

// Repeated calls add up: asking twice for the same handler queues two calls, and CancelInvoke
// removes both.
void World::Invoke(Component& owner, std::string handler, float seconds) {
  delayed_.push_back({Handle<Component>(owner), std::move(handler), time_ + seconds});
}

void World::CancelInvoke(const Component& owner, std::string_view handler) {
  std::erase_if(delayed_, [&](const DelayedCall& d) { return d.owner.Get() == &owner && d.handler == handler; });
}

bool World::IsInvoking(const Component& owner, std::string_view handler) const {
  return std::ranges::any_of(delayed_,
                             [&](const DelayedCall& d) { return d.owner.Get() == &owner && d.handler == handler; });
}

Component* World::FindHandler(std::string_view handler, Object* from) const {
  const auto offers = [&](Object& o) -> Component* {
    for (const auto& c : o.Components()) {
      const HandlerTable* table = c->Handlers();
      if (table && table->Find(handler)) return c.get();
    }
    return nullptr;
  };
  // With an object named, the search is confined to the first active object of that name; there is
  // no falling back to the caller or the scene.
  if (const size_t colon = handler.find(':'); colon != std::string_view::npos) {
    Object* target = Find(handler.substr(0, colon));
    if (!target) return nullptr;
    const std::string_view method = handler.substr(colon + 1);
    for (const auto& c : target->Components()) {
      const HandlerTable* table = c->Handlers();
      if (table && table->Find(method)) return c.get();
    }
    return nullptr;
  }
  // The climb does not ask whether the objects are active, unlike the scene-wide search that
  // follows it.
  for (Object* o = from; o; o = o->Parent())
    if (Component* c = offers(*o)) return c;
  Component* found = nullptr;
  ForEachActive([&](Object& o) {
    if (!found) found = offers(o);
  });
  return found;
}

bool World::Dispatch(const Call& call, Object* from) {
  Component* target = FindHandler(call.handler, from);
  if (!target) {
    spdlog::error("Nothing answers the call \"{}\"", call.handler);
    return false;
  }
  // FindHandler returns only the component, so the object's name is cut off again here:
  // "Door:Open" has its colon at 4 and leaves "Open".
  const size_t colon = call.handler.find(':');
  const std::string method = colon == std::string::npos ? call.handler : call.handler.substr(colon + 1);
  return target->CallHandler(method, call.arg);
}

void World::ScheduleDestroy(Object& object) {
  toDestroy_.emplace_back(object);
}

void World::ComponentAdded(Component& component) {
  unstarted_.emplace_back(component);
}

void World::RemoveComponentLater(Component& component) {
  componentsToRemove_.emplace_back(component);
}

// Unlike ForEachActive, this reaches inactive objects and the components on the roots too, which
// the end steps at shutdown need.
void World::ForEachComponent(const std::function<void(Component&)>& f) {
  std::function<void(Object&)> visit = [&](Object& o) {
    for (const auto& c : o.Components()) f(*c);
    for (const auto& child : o.Children()) visit(*child);
  };
  visit(*sceneRoot_);
  visit(*keptRoot_);
}

// Takes a snapshot, so steps can add or remove components without disturbing the caller's loop.
// Enabled is asked only here: a component switched off by an earlier step of the same pass still
// gets its turn. Callers must test each handle before using it.
std::vector<Handle<Component>> World::ActiveComponents() const {
  std::vector<Handle<Component>> list;
  ForEachActive([&](Object& o) {
    for (const auto& c : o.Components())
      if (c->created_ && c->started_ && c->Enabled()) list.emplace_back(*c);
  });
  return list;
}

// Handles keys, text and notices only; pointer events in the same span wait for Frame, which
// routes them after the first frames and fixed steps. Listeners hear a notice before the
// components do.
void World::ReadInput(std::span<const InputEvent> input) {
  input_.BeginFrame();
  TypedText::thisFrame.clear();
  for (const InputEvent& event : input) {
    if (const auto* press = std::get_if<KeyPress>(&event)) {
      input_.Press(press->key);
    } else if (const auto* release = std::get_if<KeyRelease>(&event)) {
      input_.Release(release->key);
    } else if (const auto* typed = std::get_if<TextTyped>(&event)) {
      TypedText::thisFrame += typed->text;
    } else if (const auto* notice = std::get_if<SystemNotice>(&event)) {
      if (notice->notice == Notice::Quit) quit_ = true;
      for (const auto& listener : noticeListeners_) listener(notice->notice);
      for (const auto& c : ActiveComponents())
        if (c) Component::Guarded("a notice", [&] { c->OnNotice(notice->notice); });
    }
  }
}

bool World::FirstFramesPending() const {
  return std::ranges::any_of(unstarted_, [](const auto& h) {
    const Component* c = h.Get();
    return c && !c->started_ && c->GetObject().Active();
  });
}

void World::RunFirstFrames() {
  // Creation steps of objects made since the last frame that never ran (an object activated later gets its own).
  auto pending = std::move(unstarted_);
  unstarted_.clear();
  for (auto& h : pending) {
    Component* c = h.Get();
    if (!c) continue;
    if (!c->GetObject().Active()) {
      // Components of inactive objects go back in the queue and are looked at again each frame
      // until the object is active.
      unstarted_.push_back(h);
      continue;
    }
    if (!c->created_) {
      c->created_ = true;
      Component::Guarded("a creation step", [&] { c->OnCreate(); });
    }
  }
  // A second loop, so that every creation step of this batch has run before the first of its
  // first-frame steps.
  for (auto& h : pending) {
    Component* c = h.Get();
    if (!c || c->started_ || !c->created_ || !c->GetObject().Active()) continue;
    c->started_ = true;
    Component::Guarded("a first-frame step", [&] { c->OnFirstFrame(); });
  }
}

void World::RunRoutinesAndCalls() {
  // Delayed calls fire on inactive objects too.
  std::vector<DelayedCall> due;
  // Due calls are collected before any is made, since a handler may itself call Invoke or
  // CancelInvoke and change delayed_. Calls whose owner is gone are dropped, and the small
  // tolerance absorbs rounding in the summed frame times.
  std::erase_if(delayed_, [&](const DelayedCall& d) {
    if (!d.owner) return true;
    if (d.due > time_ + 1e-9) return false;
    due.push_back(d);
    return true;
  });
  for (const auto& d : due)
    if (Component* c = d.owner.Get()) c->CallHandler(d.handler);

  for (auto& r : routines_) {
    if (!*r.alive || !r.owner) continue;
    // A routine of an inactive object waits and goes on when it is active again.
    const bool active = r.owner->GetObject().Active();
    // Ready is not asked here, so the routine is not told of the time that passes while its object
    // is inactive.
    if (!active) continue;
    if (r.routine.Ready(delta_, true)) r.routine.Resume();
  }
  std::erase_if(routines_, [](const RunningRoutine& r) { return !*r.alive || !r.owner || r.routine.Done(); });
  // Joined only after the loop, which keeps routines started in this frame from being resumed in
  // it.
  for (auto& r : routinesStarting_) routines_.push_back(std::move(r));
  routinesStarting_.clear();
}

void World::DestroyPending() {
  for (auto& h : componentsToRemove_) {
    Component* c = h.Get();
    if (!c) continue;
    Object& o = c->GetObject();
    if (c->created_) Component::Guarded("an end step", [&] { c->OnEnd(); });
    std::erase_if(o.components_, [&](const auto& p) { return p.get() == c; });
  }
  componentsToRemove_.clear();
  // Taken out first, so objects that an end step schedules for destruction wait until the next
  // frame.
  auto doomed = std::move(toDestroy_);
  toDestroy_.clear();
  for (auto& h : doomed) {
    Object* o = h.Get();
    // The handle is empty when an ancestor earlier in the list took this object with it. A root
    // has no parent and cannot be destroyed this way.
    if (!o || !o->Parent()) continue;
    std::function<void(Object&)> end = [&](Object& x) {
      for (const auto& c : x.Components())
        if (c->created_) Component::Guarded("an end step", [&] { c->OnEnd(); });
      for (const auto& child : x.Children()) end(*child);
    };
    end(*o);
    // The released object is not adopted by anyone, so it is destroyed here with its branch, after
    // all its end steps.
    o->Parent()->Release(*o);
  }
}

void World::SwapScene() {
  std::string next;
  if (pendingScene_) {
    next = *pendingScene_;
    pendingScene_.reset();
  } else if (pendingLoad_) {
    // Progress stays at 0.9 on each frame until the caller allows activation and the platform, if
    // it set a hold, reports the scene ready. Returning here leaves the request pending.
    pendingLoad_->progress = 0.9f;
    if (!pendingLoad_->allowActivation || (sceneReady_ && !sceneReady_(pendingLoad_->scene))) return;
    next = pendingLoad_->scene;
  } else {
    return;
  }
  const SceneData* data = nullptr;
  try {
    // The data is fetched before anything is torn down, so a scene that fails to load leaves the
    // current one running.
    data = library_->Scene(next);
  } catch (const std::exception& e) {
    spdlog::error("{}", e.what());
    // Marked done on failure as well, so that code waiting on the flag does not wait forever;
    // progress stays below 1.
    if (pendingLoad_) pendingLoad_->done = true;
    pendingLoad_.reset();
    return;
  }
  // The old scene's end steps run before the new one's creation steps.
  std::function<void(Object&)> end = [&](Object& o) {
    for (const auto& c : o.Components())
      if (c->created_) Component::Guarded("an end step", [&] { c->OnEnd(); });
    for (const auto& child : o.Children()) end(*child);
  };
  end(*sceneRoot_);
  // Replacing the root destroys the old scene's objects, while those under the kept root live on.
  sceneRoot_ = std::make_unique<Object>(*this, "Scene");
  sceneName_ = next;
  camera_ = {};
  // The script runs before Build, so its objects stand ahead of the file's among the root's
  // children, and both get their creation steps together below.
  if (const auto it = scripts_.find(next); it != scripts_.end()) it->second(*this, *sceneRoot_);
  Build(*data, *sceneRoot_);
  std::function<void(Object&)> create = [&](Object& o) {
    if (!o.ActiveSelf()) return;
    o.RunCreate();
    // Indexed, with the size read afresh each time, because a creation step may add children;
    // those are then visited too.
    for (size_t i = 0; i < o.Children().size(); ++i) create(*o.Children()[i]);
  };
  for (size_t i = 0; i < sceneRoot_->Children().size(); ++i) create(*sceneRoot_->Children()[i]);
  if (pendingLoad_) {
    pendingLoad_->progress = 1;
    pendingLoad_->done = true;
    pendingLoad_.reset();
  }
  for (const auto& listener : sceneLoaded_) listener(next);
}

void World::Frame(double seconds, std::span<const InputEvent> input) {
  inFrame_ = true;
  delta_ = static_cast<float>(seconds);
  time_ += seconds;
  ++frame_;
  ReadInput(input);
  RunFirstFrames();

  fixedAccumulator_ += seconds;
  // Whole steps are taken from the saved-up time and the rest carries over: a frame of 0.05 s runs
  // two and leaves 0.01, and the next such frame runs three.
  while (fixedAccumulator_ >= kFixedStep - 1e-9) {
    fixedAccumulator_ -= kFixedStep;
    for (const auto& c : ActiveComponents())
      if (c) Component::Guarded("a fixed step", [&] { c->OnFixedStep(); });
  }

  for (const InputEvent& event : input) {
    if (const auto* p = std::get_if<PointerPress>(&event)) {
      if (p->touch && !multiTouch_ && input_.Touches() > 0) {
        // The finger is remembered by its id so that its moves and lift can be skipped too;
        // otherwise its lift would lower a touch count it never raised.
        unheardFingers_.insert(p->fingerId);
        continue;
      }
      const Vec2 at = viewport_.ToCanvas(p->x, p->y);
      input_.SetPointer(at);
      if (p->touch) input_.SetTouches(input_.Touches() + 1);
      // The button is set before the press is routed and cleared after the release is routed, so
      // handlers of either see it as held.
      input_.SetButton(p->button, true);
      pointer_->Press(at, p->button, p->touch);
    } else if (const auto* m = std::get_if<PointerMove>(&event)) {
      if (m->touch && unheardFingers_.contains(m->fingerId)) continue;
      const Vec2 at = viewport_.ToCanvas(m->x, m->y);
      input_.SetPointer(at);
      pointer_->Move(at);
    } else if (const auto* r = std::get_if<PointerRelease>(&event)) {
      // erase reports whether the id was there, so one call both recognises the ignored finger and
      // forgets it, leaving the id free for a later touch.
      if (r->touch && unheardFingers_.erase(r->fingerId)) continue;
      const Vec2 at = viewport_.ToCanvas(r->x, r->y);
      input_.SetPointer(at);
      pointer_->Release(at, r->button, r->touch);
      input_.SetButton(r->button, false);
      if (r->touch) input_.SetTouches(std::max(0, input_.Touches() - 1));
    }
  }

  for (const auto& c : ActiveComponents())
    if (c) Component::Guarded("a frame step", [&] { c->OnFrame(); });
  RunRoutinesAndCalls();
  tweens_.Update(delta_);
  // A fresh snapshot, because frame steps, calls, routines and tweens may have changed which
  // components are active.
  for (const auto& c : ActiveComponents())
    if (c) Component::Guarded("a late step", [&] { c->OnLateFrame(); });
  DestroyPending();
  SwapScene();
  setup_.sound->Update();
  inFrame_ = false;
}

DrawList World::BuildDrawList() const {
  DrawList list;
  list.screenRect = camera_.rect;
  for (const WalkEntry& e : WalkScene(*this)) {
    const Object& o = *e.object;
    if (e.picture >= 0) {
      const Picture& p = o.pictures[static_cast<size_t>(e.picture)];
      // The tint's alpha counts for deciding visibility but is left out of the alpha passed on, as
      // the tint travels separately. With 0.5, 0.5 and a tint of 0.8 the test sees 0.2, and the
      // draw gets 0.25 plus the tint.
      const float a = o.alpha * e.groupAlpha * o.tint.a;
      if (a <= 0) continue;
      list.items.push_back(PictureDraw{p.file, p.box, e.transform, o.tint, o.alpha * e.groupAlpha});
    } else if (e.picture == WalkEntry::kComponents) {
      for (const auto& c : o.Components())
        if (c->Enabled()) c->Draw(list, e.transform, o.alpha * e.groupAlpha);
    }
  }
  return list;
}

}  // namespace engine
