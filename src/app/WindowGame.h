// The game in its window: the saved game, the window, its display and the game itself, made in the order the
// program needs them. The window shows its empty ground as soon as it can draw, and the first scene's pictures are
// decoded beside the rest of the start. main() runs it at 30 frames a second; bench drives it frame by frame to time
// it.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/SavedGame.h"
#include "platform/Folders.h"
#include "platform/SdlDisplay.h"
#include "platform/SdlTextEngine.h"
#include "platform/SystemCursor.h"
#include "platform/Window.h"

namespace app {

struct WindowGameOptions {
  engine::PixelSize size{1280, 720};
  bool fullscreen = false;
  std::filesystem::path dataDir;  // empty: the user's data folder
  std::string firstScene;         // empty: the game's own
};

class WindowGame {
 public:
  static constexpr double kFrame = 1.0 / 30;
  // No step is longer, however long the last frame took: a stall is not a jump in the story.
  static constexpr double kLongestStep = 0.25;
  // A hidden window is not drawn and steps four times a second, so that the processor rests; as no step is longer
  // than kLongestStep, the game still keeps time.
  static constexpr std::chrono::milliseconds kHiddenFrame{250};
  // The most frames a faded-out screen waits for the next room's pictures before the room comes in regardless.
  static constexpr int kLongestHold = 60;

  // Everything opened, or nothing: the reason is printed to standard error.
  static std::unique_ptr<WindowGame> Open(const WindowGameOptions& options);
  WindowGame(const WindowGame&) = delete;
  WindowGame& operator=(const WindowGame&) = delete;
  ~WindowGame();

  // One frame of the given length: the window's events, the game, the picture.
  void Step(double seconds);
  // Steps at 30 frames a second on the wall clock until the game asks to quit.
  void Run();

  Application& Game() { return *game_; }
  platform::Window& GetWindow() { return *window_; }
  SavedGame& Saved() { return saved_; }
  // When the window showed its first picture, the empty ground, on the steady clock.
  std::chrono::steady_clock::time_point FirstPicture() const { return firstPicture_; }

 private:
  WindowGame(platform::Folders folders, SavedGame saved, std::unique_ptr<platform::Window> window);
  // The pictures baked for a scene, as the display names them.
  std::vector<std::string> PicturesOf(const std::string& scene) const;
  // The same pictures, those that the scene shows as it opens first and the largest of them first, then those of the
  // overlays over every room.
  std::vector<std::string> OpeningPictures(const std::string& scene) const;
  void FollowSceneChanges();

  platform::Folders folders_;
  SavedGame saved_;
  std::unique_ptr<platform::Window> window_;
  std::unique_ptr<platform::SystemCursor> cursor_;  // after the window, so that it goes first
  std::shared_ptr<platform::SdlTextEngine> text_;
  std::unique_ptr<platform::SdlDisplay> display_;
  std::unique_ptr<Application> game_;
  std::string opening_;    // the scene whose pictures were read at the start
  std::string shown_;      // the scene whose pictures the display holds
  std::string preloaded_;  // the scene coming in, whose pictures are being decoded
  std::vector<std::string> preloadedFiles_;
  int held_ = 0;  // frames the scene coming in has waited for its pictures
  std::chrono::steady_clock::time_point firstPicture_;
};

}  // namespace app
