// A headless run of the game with the baked overlay template, for the tests of the tutorial and of the overlay's
// presentations: taps go in as a player's would, through the window's pixels.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/World.h"
#include "game/Constants.h"
#include "game/Game.h"
#include "game/hud/FrameworkComponents.h"
#include "game/hud/HUD.h"
#include "game/hud/HudHooks.h"
#include "game/inventory/ItemsManager.h"
#include "game/modal/ModalComponents.h"
#include "game/state/Tools.h"
#include "game/tutorial/GuidanceComponents.h"
#include "missions/museum/MuseumMission.h"
#include "missions/prison/PrisonMission.h"
#include "missions/snow/SnowMission.h"

namespace game::testing {

inline const Mission CONSTRUCTION{.name = "Construction", .tutorial = true, .freeHints = true};
inline const Mission LAB{.name = "Lab"};
// A mission that teaches under another name: the overlay asks the record, not the name.
inline const Mission SCHOOL{.name = "School", .tutorial = true};
// The missions with a map bring their own openers, as the real records do.
inline const Mission SNOW{.name = "Snow",
                          .mapItem = "Map",
                          .openMap = missions::snow::OpenSnowMap,
                          .mapRoom = "SnowMap",
                          .mapReturnKey = "snowMapReturnScene"};
inline const Mission MUSEUM{.name = "Museum", .mapItem = "MuseumMap", .openMap = missions::museum::OpenMuseumMap};
inline const Mission PRISON{.name = "Prison", .mapItem = "DuctMap", .openMap = missions::prison::OpenPrisonMap};
inline const Mission* const MISSIONS[] = {&CONSTRUCTION, &LAB, &SNOW, &MUSEUM, &PRISON, &SCHOOL};

// The baked templates in a folder of this test process's own (the tests run side by side), with the nulls that bake
// writes left out. It goes when the process ends.
struct BakedCopy {
  std::filesystem::path folder;
  ~BakedCopy() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
};

inline const std::filesystem::path& BakedContent() {
  static const BakedCopy content{[] {
    namespace fs = std::filesystem;
    const fs::path out = fs::temp_directory_path() / ("loose-ends-guidance-content-" + std::to_string(getpid()));
    fs::remove_all(out);
    fs::copy(LOOSE_ENDS_CONTENT, out, fs::copy_options::recursive);
    for (const auto& entry : fs::recursive_directory_iterator(out)) {
      if (entry.path().extension() != ".json") continue;
      nlohmann::json data = nlohmann::json::parse(std::ifstream(entry.path()));
      for (auto& object : data["objects"])
        for (auto it = object.begin(); it != object.end();) it = it->is_null() ? object.erase(it) : std::next(it);
      std::ofstream(entry.path()) << data.dump();
    }
    return out;
  }()};
  return content.folder;
}

class OverlayRun : public ::testing::Test {
 protected:
  explicit OverlayRun(std::string_view mission = "Construction") {
    RegisterFrameworkComponents(world);
    RegisterModalComponents(world);  // the item viewer's buttons and fade
    Hooks() = {};
    RegisterGuidanceComponents(world);
    Tools::SetPrefGlobalString(PREFS_CURRENT_MISSION, mission);
  }
  ~OverlayRun() override { Hooks() = {}; }

  // Makes the overlay once the mission's state is in place.
  void MakeOverlay(const std::vector<std::string>& items = {}) {
    for (const std::string& item : items) ItemsManager::SaveItem(item);
    hud = HUD::Instance();
    ASSERT_NE(hud, nullptr);
    Frame();
  }
  void Frame(std::vector<engine::InputEvent> input = {}) { world.Frame(STEP, input); }
  void Run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += STEP) Frame();
  }
  void Tap(engine::Vec2 canvas) {
    const engine::Vec2 at = world.GetViewport().ToPixels(canvas);
    Frame({engine::PointerMove{at.x, at.y}});
    Frame({engine::PointerPress{at.x, at.y}});
    Frame({engine::PointerRelease{at.x, at.y}});
  }
  void Press(engine::Key key) { Frame({engine::KeyPress{key}, engine::KeyRelease{key}}); }

  static constexpr float STEP = 0.02f;
  engine::World world{{.content = BakedContent()}};
  std::shared_ptr<MemoryStore> store = std::make_shared<MemoryStore>();
  Game game{{world, store, MISSIONS}};
  HUD* hud = nullptr;
};

}  // namespace game::testing
