// One run of Loose Ends: the world, the game on top of it, the saved game and the one list of missions and scenes.
// The window and playtest drive the same object with time and input; destroying it and making another is a
// relaunch.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/DrawList.h"
#include "engine/Input.h"
#include "engine/SoundDevice.h"
#include "engine/TextEngine.h"
#include "engine/World.h"
#include "game/Game.h"
#include "game/state/Store.h"
#include "platform/SystemLocale.h"
#include "vosk/VoskInit.h"

namespace app {

struct Options {
  std::filesystem::path content;       // the baked content
  std::shared_ptr<game::Store> store;  // the saved game
  uint64_t seed = 1;
  std::shared_ptr<engine::TextEngine> text;
  std::shared_ptr<engine::SoundDevice> sound;
  std::string firstScene;  // empty: the splash screen
  // The device's language and region, which choose the language of a first start; none: the environment's.
  std::optional<platform::SystemLocale> locale;
  // The backend to connect to at launch; none (the default) keeps the game wholly offline.
  std::optional<vosk::VoskInit::Setup> backend;
  // The player's data folder, where the saved game lives; the saved-games stand-in keeps its files beside it. None:
  // a store in memory, and the saved games in memory too.
  std::filesystem::path dataFolder;
  // Opens a web page in the desktop's browser; none: no page opens (a run without a window).
  std::function<void(std::string_view address)> openUrl;
};

class Application {
 public:
  explicit Application(Options options);
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  ~Application();

  engine::World& World() { return *world_; }
  game::Game& Game() { return *game_; }

  // One frame of game time with the input that arrived during it.
  void Frame(double seconds, std::span<const engine::InputEvent> input);
  engine::DrawList Draw() const { return world_->BuildDrawList(); }
  bool QuitRequested() const { return world_->QuitRequested(); }
  // The scene the run opens on, asked for when the application was made and built in its first frame.
  const std::string& StartScene() const { return startScene_; }

 private:
  std::string FirstScene() const;
  std::unique_ptr<engine::World> world_;
  std::unique_ptr<game::Game> game_;
  std::string startScene_;
};

}  // namespace app
