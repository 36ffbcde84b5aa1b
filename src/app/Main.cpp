// Loose Ends: the program. It reads the command line, opens the window, and plays the game at 30 frames a second
// until the window closes.
#include <spdlog/spdlog.h>
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <thread>

#include "app/Application.h"
#include "app/SavedGame.h"
#include "platform/Folders.h"
#include "platform/OpenAlSoundDevice.h"
#include "platform/SdlDisplay.h"
#include "platform/SdlTextEngine.h"
#include "platform/Window.h"

namespace {

constexpr double kFrame = 1.0 / 30;

struct CommandLine {
  bool fullscreen = false;
  std::string size = "1280x720";
  std::string dataDir;
};

// Returns the exit code of the process: 0 once the game asks to quit, 1 when the content, the
// saved game or the window cannot be had, 2 for a malformed size.
int Play(const CommandLine& line) {
  platform::Folders folders = platform::Folders::ForUser();
  if (folders.content.empty() || !std::filesystem::exists(folders.content / "scenes")) {
    std::fprintf(stderr, "loose-ends: the game's content is missing; build it with ./play\n");
    return 1;
  }
  const auto size = platform::WindowOptions::ParseSize(line.size);
  if (!size) {
    std::fprintf(stderr, "loose-ends: --size takes WIDTHxHEIGHT, such as 1280x720, not \"%s\"\n", line.size.c_str());
    return 2;
  }
  const std::filesystem::path data = line.dataDir.empty() ? folders.data : std::filesystem::path(line.dataDir);
  // Open has already printed the reason when it gives nothing, so only the exit code is left to
  // set.
  auto saved = app::SavedGame::Open(data);
  if (!saved) return 1;

  std::unique_ptr<platform::Window> window;
  try {
    window = std::make_unique<platform::Window>(platform::WindowOptions{"Loose Ends", *size, line.fullscreen});
  } catch (const platform::WindowError& e) {
    std::fprintf(stderr, "loose-ends: %s\n", e.what());
    return 1;
  }
  auto text = std::make_shared<platform::SdlTextEngine>(folders.content / "fonts");
  // The window, the text engine and the display are made before the game, so that as locals they
  // are destroyed after it.
  platform::SdlDisplay display(*window, folders.content, *text);
  // The values follow the order of the fields of Options; the last two, dataFolder and openUrl,
  // keep their defaults.
  app::Application game(app::Options{folders.content, saved->store, static_cast<uint64_t>(std::time(nullptr)), text,
                                     platform::OpenAlSoundDevice::Open(folders.content), "", std::nullopt,
                                     saved->Backend()});
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  while (!game.QuitRequested()) {
    const auto input = window->PollEvents();
    game.World().GetViewport() = engine::Viewport::For(window->DrawableSize());
    const auto now = Clock::now();
    // A stall of 3 seconds advances the game by 0.25 only; the rest is dropped, not made up in
    // later frames.
    const double elapsed = std::min(std::chrono::duration<double>(now - last).count(), 0.25);
    last = now;
    saved->BeginFrame();
    game.Frame(elapsed, input);
    saved->EndFrame();
    display.Present(game.Draw());
    // The wait counts from the start of the frame, so 10 ms of work leaves about 23 ms of sleep,
    // and a frame that overran its 33 ms goes on at once.
    std::this_thread::sleep_until(now +
                                  std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrame)));
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Loose Ends: a point-and-click adventure. You are the fixer; make the body disappear."};
  CommandLine line;
  cli.set_version_flag("--version", "Loose Ends " LOOSE_ENDS_VERSION);
  cli.add_flag("--fullscreen", line.fullscreen, "Start in full screen (Alt+Enter switches)");
  cli.add_option("--size", line.size, "Window size, WIDTHxHEIGHT")->capture_default_str();
  cli.add_option("--data-dir", line.dataDir, "Folder of the saved game (default: the user's data folder)");
  try {
    // Requests for help and version arrive as exceptions derived from ParseError, so their
    // handlers must stand before the general one, or they would end with 2 as a bad option does.
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return cli.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    cli.exit(e);
    return 2;
  }
  return Play(line);
}
