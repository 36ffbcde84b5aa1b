// A headless world with a saved game in memory and the framework's components registered, with every shared flag
// and hook back at its start value, for the tests of the modals, the menu controller and the shared services.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/MissionList.h"
#include "engine/World.h"
#include "game/Game.h"
#include "game/ads/AdsManager.h"
#include "game/config/Parameters.h"
#include "game/modal/ConfigurationModal.h"
#include "game/modal/ControlsUIModal.h"
#include "game/modal/GenericModal.h"
#include "game/modal/GenericUIModal.h"
#include "game/modal/ModalComponents.h"
#include "game/modal/PauseModal.h"
#include "game/scene/AutoFade.h"
#include "game/scene/ServiceHooks.h"

namespace game::testing {

inline void ResetShared() {
  Parameters::Reset();
  Services() = {};
  AdsManager::SetPlatform({});
  AutoFade::FadingOut = AutoFade::FadingIn = false;
  GenericModal::Showing = GenericUIModal::Showing = PauseModal::showing = false;
  ConfigurationModal::Showing = ControlsUIModal::Showing = false;
}

struct ServicesFixture : ::testing::Test {
  explicit ServicesFixture(engine::WorldSetup setup = {}) : world((ResetShared(), std::move(setup))) {
    RegisterModalComponents(world);
  }
  ~ServicesFixture() override { ResetShared(); }

  void Frames(int n = 1, float seconds = 1.0f / 60) {
    for (int i = 0; i < n; ++i) world.Frame(seconds, {});
  }
  // One frame with the key going down, then one with it coming up.
  void Tap(engine::Key key) {
    const std::vector<engine::InputEvent> down{engine::KeyPress{key}}, up{engine::KeyRelease{key}};
    world.Frame(1.0f / 60, down);
    world.Frame(1.0f / 60, up);
  }

  engine::World world;
  std::shared_ptr<MemoryStore> store = std::make_shared<MemoryStore>();
  Game game{{world, store, app::Missions()}};
};

}  // namespace game::testing
