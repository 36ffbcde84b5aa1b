// All that the engine holds for one run of the game: the clock and the random source, the scene and the objects
// kept across scene loads, routines, delayed calls and tweens, the pointer and keys, and the services that the
// platform gives. Destroying the world and making another is a relaunch.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Display.h"
#include "engine/DrawList.h"
#include "engine/Input.h"
#include "engine/InputState.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/SceneData.h"
#include "engine/SoundDevice.h"
#include "engine/TextEngine.h"
#include "engine/Tween.h"
#include "engine/Viewport.h"

namespace engine {

class PointerRouter;
class SceneLibrary;

struct WorldSetup {
  std::filesystem::path content;  // the baked content folder
  uint64_t seed = 1;
  std::shared_ptr<TextEngine> text;    // the estimate when empty
  std::shared_ptr<SoundDevice> sound;  // silence when empty
};

// A scene being loaded in the background: it stops at 0.9 until activation is allowed.
struct SceneLoad {
  std::string scene;
  float progress = 0;
  bool allowActivation = true;
  bool done = false;
};

class World {
 public:
  using ComponentFactory = std::function<std::unique_ptr<Component>()>;
  // Adds the scene's own objects and components (the room's manager) before the scene's creation steps run.
  using SceneScript = std::function<void(World&, Object& root)>;
  static constexpr float kFixedStep = 0.02f;

  explicit World(WorldSetup setup);
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  // The clock: game seconds since the start, the last frame's length, frames so far.
  double Time() const { return time_; }
  float DeltaTime() const { return delta_; }
  uint64_t FrameCount() const { return frame_; }
  Random& GetRandom() { return random_; }

  // Services.
  const std::filesystem::path& Content() const { return setup_.content; }
  TextEngine& Text() { return *setup_.text; }
  SoundDevice& Sound() { return *setup_.sound; }
  SceneLibrary& Library() { return *library_; }
  Tweens& GetTweens() { return tweens_; }
  Camera& GetCamera() { return camera_; }
  const InputState& Input() const { return input_; }
  InputState& MutableInput() { return input_; }
  Viewport& GetViewport() { return viewport_; }
  PointerRouter& Pointer() { return *pointer_; }
  // With multi-touch off, a finger that comes down while another is down is not heard, nor its moves and its lift.
  void SetMultiTouch(bool enabled) { multiTouch_ = enabled; }
  bool MultiTouch() const { return multiTouch_; }

  // Registries: components by the names scene files use, and the script of each scene by its name.
  void RegisterComponent(std::string name, ComponentFactory factory);
  std::unique_ptr<Component> MakeComponent(std::string_view name) const;
  bool HasComponent(std::string_view name) const { return components_.contains(std::string(name)); }
  void RegisterScene(std::string scene, SceneScript script);
  bool HasSceneScript(std::string_view scene) const { return scripts_.contains(std::string(scene)); }

  // Scenes. LoadScene swaps at the end of this frame; LoadSceneAsync lets the caller hold the swap at 0.9.
  const std::string& SceneName() const { return sceneName_; }
  Object& SceneRoot() { return *sceneRoot_; }
  Object& KeptRoot() { return *keptRoot_; }
  void LoadScene(std::string scene);
  std::shared_ptr<SceneLoad> LoadSceneAsync(std::string scene);
  bool SceneExists(std::string_view scene) const;
  // A scene change has been asked for and not made yet.
  bool LoadPending() const { return pendingScene_.has_value() || pendingLoad_ != nullptr; }
  // A scene loaded with LoadSceneAsync comes in, once allowed, only on a frame when this says it is ready: the
  // platform holds it behind the faded screen until its pictures are in. None: no hold.
  void HoldSceneLoads(std::function<bool(const std::string& scene)> ready) { sceneReady_ = std::move(ready); }
  // Whether an active object made since the last frame still waits for its creation or first frame.
  bool FirstFramesPending() const;
  // Makes a template's objects under parent (the scene root when null); their creation steps run inside the call.
  Object* Instantiate(std::string_view templatePath, Object* parent = nullptr);
  // Builds objects from data under parent, without running any step.
  Object* Build(const SceneData& data, Object& parent);
  // Keeps an object across scene loads.
  void Keep(Object& object);

  // Scene-wide lookup sees active objects only, the scene's before the kept ones.
  Object* Find(std::string_view name) const;
  std::vector<Object*> FindAll(std::string_view name) const;
  std::vector<Object*> FindWithTag(std::string_view tag) const;
  template <class T>
  T* FindComponent() const {
    T* found = nullptr;
    ForEachActive([&](Object& o) {
      if (!found) found = o.Get<T>();
    });
    return found;
  }
  void ForEachActive(const std::function<void(Object&)>& f) const;

  // Routines and delayed calls of a component.
  RoutineHandle StartRoutine(Component& owner, Routine routine);
  void Invoke(Component& owner, std::string handler, float seconds);
  void CancelInvoke(const Component& owner, std::string_view handler);
  bool IsInvoking(const Component& owner, std::string_view handler) const;

  // Finds the component that takes a call: the object and its ancestors first, then the scene, then kept objects.
  // "Object:Method" names the object.
  bool Dispatch(const Call& call, Object* from = nullptr);
  Component* FindHandler(std::string_view handler, Object* from = nullptr) const;

  // One frame: input, first frames, fixed steps, pointer, frame steps, delayed calls and routines, tweens, late
  // steps, then destruction and a requested scene swap.
  void Frame(double seconds, std::span<const InputEvent> input);
  DrawList BuildDrawList() const;
  // Listeners of system notices that no component handles (the application object).
  void OnNotice(std::function<void(Notice)> listener) { noticeListeners_.push_back(std::move(listener)); }
  void OnSceneLoaded(std::function<void(const std::string&)> listener) { sceneLoaded_.push_back(std::move(listener)); }
  bool QuitRequested() const { return quit_; }
  void RequestQuit() { quit_ = true; }

  // Called by objects.
  void ScheduleDestroy(Object& object);
  void ComponentAdded(Component& component);
  void RemoveComponentLater(Component& component);

 private:
  struct RunningRoutine {
    Handle<Component> owner;
    Routine routine;
    std::shared_ptr<bool> alive;
  };
  struct DelayedCall {
    Handle<Component> owner;
    std::string handler;
    double due = 0;
  };

  void ReadInput(std::span<const InputEvent> input);
  void RunFirstFrames();
  void RunRoutinesAndCalls();
  void SwapScene();
  void DestroyPending();
  void ForEachComponent(const std::function<void(Component&)>& f);
  std::vector<Handle<Component>> ActiveComponents() const;

  WorldSetup setup_;
  double time_ = 0;
  float delta_ = 0;
  double fixedAccumulator_ = 0;
  uint64_t frame_ = 0;
  Random random_;
  Camera camera_;
  InputState input_;
  bool multiTouch_ = true;
  std::set<int> unheardFingers_;
  Viewport viewport_ = Viewport::For({1280, 720});
  Tweens tweens_;
  std::unique_ptr<SceneLibrary> library_;
  std::unique_ptr<PointerRouter> pointer_;
  std::map<std::string, ComponentFactory> components_;
  std::map<std::string, SceneScript> scripts_;
  std::unique_ptr<Object> sceneRoot_;
  std::unique_ptr<Object> keptRoot_;
  std::string sceneName_;
  std::optional<std::string> pendingScene_;
  std::shared_ptr<SceneLoad> pendingLoad_;
  std::function<bool(const std::string&)> sceneReady_;
  std::vector<Handle<Component>> unstarted_;
  std::vector<Handle<Object>> toDestroy_;
  std::vector<Handle<Component>> componentsToRemove_;
  std::vector<RunningRoutine> routines_;
  std::vector<RunningRoutine> routinesStarting_;
  std::vector<DelayedCall> delayed_;
  std::vector<std::function<void(Notice)>> noticeListeners_;
  std::vector<std::function<void(const std::string&)>> sceneLoaded_;
  bool inFrame_ = false;
  bool quit_ = false;
};

}  // namespace engine
