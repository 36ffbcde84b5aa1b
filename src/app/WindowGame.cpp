#include "app/WindowGame.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>

#include "platform/OpenAlSoundDevice.h"

namespace app {

std::unique_ptr<WindowGame> WindowGame::Open(const WindowGameOptions& options) {
  platform::Folders folders = platform::Folders::ForUser();
  if (folders.content.empty() || !std::filesystem::exists(folders.content / "scenes")) {
    std::fprintf(stderr, "loose-ends: the game's content is missing; build it with ./play\n");
    return nullptr;
  }
  auto saved = SavedGame::Open(options.dataDir.empty() ? folders.data : options.dataDir);
  if (!saved) return nullptr;
  std::unique_ptr<platform::Window> window;
  try {
    window =
        std::make_unique<platform::Window>(platform::WindowOptions{"Loose Ends", options.size, options.fullscreen});
  } catch (const platform::WindowError& e) {
    std::fprintf(stderr, "loose-ends: %s\n", e.what());
    return nullptr;
  }
  std::unique_ptr<WindowGame> made(new WindowGame(std::move(folders), std::move(*saved), std::move(window)));
  made->game_ = std::make_unique<Application>(
      Options{made->folders_.content, made->saved_.store, static_cast<uint64_t>(std::time(nullptr)), made->text_,
              platform::OpenAlSoundDevice::Open(made->folders_.content), options.firstScene});
  return made;
}

WindowGame::WindowGame(platform::Folders folders, SavedGame saved, std::unique_ptr<platform::Window> window)
    : folders_(std::move(folders)),
      saved_(std::move(saved)),
      window_(std::move(window)),
      text_(std::make_shared<platform::SdlTextEngine>(folders_.content / "fonts")),
      display_(std::make_unique<platform::SdlDisplay>(*window_, folders_.content, *text_)) {}

// The game goes before the display and the window it draws on.
WindowGame::~WindowGame() {
  game_.reset();
  display_.reset();
}

void WindowGame::Step(double seconds) {
  const auto input = window_->PollEvents();
  game_->World().GetViewport() = engine::Viewport::For(window_->DrawableSize());
  saved_.BeginFrame();
  game_->Frame(seconds, input);
  saved_.EndFrame();
  if (window_->Visible()) display_->Present(game_->Draw());
}

void WindowGame::Run() {
  using Clock = std::chrono::steady_clock;
  const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrame));
  auto last = Clock::now();
  while (!game_->QuitRequested()) {
    const auto now = Clock::now();
    Step(std::min(std::chrono::duration<double>(now - last).count(), kLongestStep));
    last = now;
    std::this_thread::sleep_until(now + (window_->Visible() ? frame : kHiddenFrame));
  }
}

}  // namespace app
