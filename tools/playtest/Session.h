// One play of the game as playtest drives it: the game itself, its saved game, a simulated clock of fixed frames
// and the pointer and keys of a player at a screen of the given size. A relaunch throws the game away and makes
// another on the same saved game.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FailureWatch.h"
#include "app/Application.h"
#include "engine/Display.h"
#include "engine/TextEngine.h"
#include "engine/Viewport.h"
#include "game/state/PrefsStore.h"

namespace playtest {

struct SessionOptions {
  std::filesystem::path content;
  uint64_t seed = 1;
  engine::PixelSize size{1280, 720};
  std::string firstScene;                        // empty: the game's own first scene
  std::optional<platform::SystemLocale> locale;  // the device's language; none: the environment's
  // Measures labels as the game draws them; an estimate when empty.
  std::shared_ptr<engine::TextEngine> text;
  // Draws frames for screenshots; none where no display can be had.
  std::unique_ptr<engine::Display> display;
  // Keeps the save in this folder, in the form the game's --data-dir reads; empty: in memory.
  std::filesystem::path storeDir;
  // Keeps a copy of an in-memory save after every frame that changed it, for resuming from each.
  bool keepSaves = false;
  // Runs on each new game before its first frame (tests register their own components here).
  std::function<void(app::Application&)> prepare;
  // Told how long the game's own work of each frame took, and whether that frame saved the game.
  std::function<void(std::chrono::steady_clock::duration, bool saved)> frameTimed;
  // The backend each launch connects to; none keeps the game offline, as by default.
  std::optional<vosk::VoskInit::Setup> backend;
};

class Session {
 public:
  static constexpr double kFrame = 1.0 / 30;

  explicit Session(SessionOptions options);
  ~Session();

  // An empty store: in memory, or the save folder emptied.
  std::shared_ptr<game::Store> FreshStore();
  // A fresh game on the given store, at its first scene once the first frame has run.
  void Launch(std::shared_ptr<game::Store> store);
  void Relaunch();
  bool Running() const { return game_ != nullptr; }
  bool Quit() const { return game_ && game_->QuitRequested(); }
  app::Application& Game() { return *game_; }
  game::Store& Store() { return *store_; }
  std::shared_ptr<game::Store> SharedStore() const { return store_; }
  bool KeepsAFolder() const { return !options_.storeDir.empty(); }
  FailureWatch& Watch() { return watch_; }
  const engine::Viewport& View() const { return viewport_; }
  engine::PixelSize Size() const { return options_.size; }
  double Time() const { return time_; }
  uint64_t Seed() const { return options_.seed; }

  // One frame with the input that came during it.
  void Frame(std::vector<engine::InputEvent> input = {});
  void Wait(double seconds);

  // Input at window pixels. Each ends in the frame of its release.
  void Tap(engine::Vec2 pixel);
  void Drag(engine::Vec2 from, engine::Vec2 to);
  void Hold(engine::Vec2 pixel, double seconds);
  void PressKey(engine::Key key);
  void Type(const std::string& text);

  // The copies kept since the last call, oldest first.
  std::vector<std::shared_ptr<game::MemoryStore>> TakeSaves() { return std::exchange(saves_, {}); }

  // Saves what is on screen; the reason when it cannot.
  std::optional<std::string> Screenshot(const std::filesystem::path& file);

 private:
  void Make();
  std::shared_ptr<game::Store> OpenStoreDir();

  SessionOptions options_;
  FailureWatch watch_;
  engine::Viewport viewport_;
  std::shared_ptr<game::Store> store_;
  std::shared_ptr<game::PrefsStore> saved_;  // the same store when it is a save folder
  std::unique_ptr<app::Application> game_;
  std::vector<std::shared_ptr<game::MemoryStore>> saves_;
  int savesSeen_ = 0;
  double time_ = 0;
};

}  // namespace playtest
