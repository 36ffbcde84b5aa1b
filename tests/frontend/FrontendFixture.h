// A game on the real list of missions and the baked content, with menu hooks that record what the screens ask of
// the modals, the sounds and the loading panel. A screen is put on an object of its own with the children a test
// names, then run frame by frame.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/MissionList.h"
#include "engine/World.h"
#include "frontend/MenuHooks.h"
#include "frontend/Parameters.h"
#include "game/Game.h"
#include "game/state/Tools.h"

namespace frontend::testing {

struct FrontendFixture : ::testing::Test {
  engine::World world{engine::WorldSetup{.content = LOOSE_ENDS_CONTENT}};
  std::shared_ptr<game::MemoryStore> store = std::make_shared<game::MemoryStore>();
  game::Game game{{world, store, app::Missions()}};

  std::vector<std::string> calls;  // "sound buttonClick", "load ConstructionSite", "ask Quit", ...
  std::vector<YesNoQuestion> asked;
  bool questionShowing = false;

  void SetUp() override {
    Parameters::SELECTED_MISSION.clear();
    Parameters::ShownRateModalInSession = false;
    MenuHooks h;
    h.PlaySound = [this](game::Clip c, float, bool) { calls.push_back("sound " + std::string(c.name)); };
    h.PlayVoice = [this](game::Clip c) { calls.push_back("voice " + std::string(c.name)); };
    h.ClipLength = [](game::Clip) { return 12.0f; };
    h.ChangeSmoothVolume = [this](game::Clip c, float f) {
      calls.push_back("volume " + std::string(c.name) + " " + std::to_string(f).substr(0, 3));
    };
    h.LoadAsyncScene = [this](const std::string& scene) { calls.push_back("load " + scene); };
    h.ShowYesNo = [this](const YesNoQuestion& q, bool) -> engine::Object* {
      asked.push_back(q);
      questionShowing = true;
      return &world.SceneRoot().AddChild("GenericUIModal");
    };
    h.CloseYesNo = [this](engine::Object& modal) {
      questionShowing = false;
      modal.Destroy();
    };
    h.YesNoShowing = [this] { return questionShowing; };
    h.LowerYesNoShowing = [this] { questionShowing = false; };
    SetMenuHooks(std::move(h));
  }
  void TearDown() override { SetMenuHooks({}); }

  // A screen under the scene root, with empty children of the given names.
  template <class T>
  T& Screen(std::initializer_list<const char*> children = {}) {
    engine::Object& o = world.SceneRoot().AddChild("Screen");
    for (const char* name : children) o.AddChild(name);
    T& screen = o.Add<T>();
    Step();
    return screen;
  }
  void Step(std::vector<engine::InputEvent> input = {}) { world.Frame(1.0 / 30, input); }
  void PressEscape() {
    Step({engine::KeyPress{engine::Key::Escape}});
    Step({engine::KeyRelease{engine::Key::Escape}});
  }
  bool Called(const std::string& call) const { return std::ranges::find(calls, call) != calls.end(); }
  int AskedCount(const std::string& title) const {
    return static_cast<int>(std::ranges::count_if(asked, [&](const YesNoQuestion& q) { return q.title == title; }));
  }
};

}  // namespace frontend::testing
