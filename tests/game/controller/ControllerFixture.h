// A headless room of a mission with the baked overlay and templates, a kept game controller and the overlay's
// services plugged in, every shared flag and hook back at its start value.
#pragma once

#include <string>
#include <vector>

#include "../modal/ServicesFixture.h"
#include "engine/World.h"
#include "game/Constants.h"
#include "game/controller/GameController.h"
#include "game/hud/FrameworkComponents.h"
#include "game/hud/HUD.h"
#include "game/hud/HudHooks.h"
#include "game/inventory/GridItem.h"
#include "game/inventory/GridManager.h"
#include "game/room/Interactable.h"
#include "game/state/Tools.h"

namespace game::testing {

inline void ResetController() {
  Hooks() = {};
  ControllerServices() = {};
  GameController::showInterstitial = true;
  GameController::showInterstitialScenes = GameController::showDelayedLoaderScenes = false;
  GameController::isUserAMonkey = false;
  Interactable::multitouch = Interactable::click = Interactable::blocked = false;
}

struct ControllerFixture : ServicesFixture {
  explicit ControllerFixture(std::string_view mission = "Hotel") : ServicesFixture({.content = LOOSE_ENDS_CONTENT}) {
    ResetController();
    RegisterFrameworkComponents(world);
    Tools::SetPrefGlobalString(PREFS_CURRENT_MISSION, mission);
    InstallOverlayServices();
    controller = &world.SceneRoot().AddChild("GameController").Add<GameController>();
    hud = HUD::Instance();
    Frames();
  }
  ~ControllerFixture() override { ResetController(); }

  // Frames of a fiftieth of a second for `seconds`.
  void Run(double seconds) { Frames(static_cast<int>(seconds * 50 + 0.5), 0.02f); }
  void Touch(bool down, float x = 640, float y = 360) {
    const engine::InputEvent event = down ? engine::InputEvent{engine::PointerPress{x, y, {}, true, 0}}
                                          : engine::InputEvent{engine::PointerRelease{x, y, {}, true, 0}};
    world.Frame(0.02, std::span(&event, 1));
  }
  // Keys released in one frame, after going down in the frame before.
  void Release(std::initializer_list<engine::Key> keys) {
    std::vector<engine::InputEvent> down, up;
    for (engine::Key key : keys) {
      down.emplace_back(engine::KeyPress{key});
      up.emplace_back(engine::KeyRelease{key});
    }
    world.Frame(0.02, down);
    world.Frame(0.02, up);
  }
  GridManager& Grid() const { return *hud->GetObject().GetInChildren<GridManager>(); }
  void SelectItem(const std::string& item) {
    ASSERT_TRUE(hud->AddItem(item, false));
    Grid().selectedItem = Grid().Slots().front();
  }
  bool Exists(std::string_view name) const { return world.Find(name) != nullptr; }

  GameController* controller = nullptr;
  HUD* hud = nullptr;
};

}  // namespace game::testing
