// A door to another scene with its own loading card: the card is hidden until a load is asked for, shows while the
// scene comes in, and goes when it is there, after which the bound end step runs.
#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace game {

class SceneLoader : public engine::Component {
 public:
  void OnCreate() override;
  void OnFixedStep() override;
  const engine::HandlerTable* Handlers() const override;

  // Loads `scene` behind the card, frame by frame, then hides the card and runs endCallback.
  void LoadNewScene();

  // Fields "scene" and "loadingContainer" (the card's object name).
  std::string scene;
  engine::Handle<engine::Object> loadingContainer;
  // Raised to show the card on the next fixed step.
  bool loading = false;
  std::function<void()> endCallback;

 private:
  engine::Routine Load();
};

}  // namespace game
