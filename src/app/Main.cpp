// Loose Ends: the program. It reads the command line, opens the window, and plays the game at 30 frames a second
// until the window closes.
#include <spdlog/spdlog.h>
#include <CLI/CLI.hpp>

#include <cstdio>

#include "app/WindowGame.h"

namespace {

struct CommandLine {
  bool fullscreen = false;
  std::string size = "1280x720";
  std::string dataDir;
};

int Play(const CommandLine& line) {
  const auto size = platform::WindowOptions::ParseSize(line.size);
  if (!size) {
    std::fprintf(stderr, "loose-ends: --size takes WIDTHxHEIGHT, such as 1280x720, not \"%s\"\n", line.size.c_str());
    return 2;
  }
  auto game = app::WindowGame::Open({*size, line.fullscreen, line.dataDir, ""});
  if (!game) return 1;
  game->Run();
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
