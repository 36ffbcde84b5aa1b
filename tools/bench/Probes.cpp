#include "Probes.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <thread>

#include "app/MissionList.h"
#include "app/WindowGame.h"
#include "game/hud/HudHooks.h"
#include "game/menu/MenuController.h"
#include "game/scene/LoadScene.h"

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

long long Nanoseconds(Clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
}

double Milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

long StatusKilobytes(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::string prefix = std::string(field) + ":";
  while (std::getline(status, line))
    if (line.rfind(prefix, 0) == 0) return std::stol(line.substr(prefix.size()));
  return 0;
}

// The rooms of every mission whose rooms are built.
std::vector<std::string> Rooms(const engine::World& world) {
  std::vector<std::string> rooms;
  for (const game::Mission* mission : app::Missions())
    for (std::string_view room : mission->rooms)
      if (world.SceneExists(room)) rooms.emplace_back(room);
  return rooms;
}

std::unique_ptr<app::WindowGame> OpenGame(const std::filesystem::path& dataDir, const std::string& firstScene = "") {
  auto game = app::WindowGame::Open({{1280, 720}, false, dataDir, firstScene});
  if (!game) std::exit(1);
  return game;
}

// One paced frame, as the game's own loop runs it; returns the work it took, sleep aside.
Clock::duration PacedStep(app::WindowGame& game) {
  const auto start = Clock::now();
  game.Step(app::WindowGame::kFrame);
  const auto worked = Clock::now() - start;
  std::this_thread::sleep_until(
      start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(app::WindowGame::kFrame)));
  return worked;
}

// Loads a room straight away, without the fade, and lets its first frames run.
void Enter(app::WindowGame& game, const std::string& room, int frames) {
  game.Game().World().LoadScene(room);
  for (int i = 0; i < frames; ++i) game.Step(app::WindowGame::kFrame);
}

// Tells the window that its picture was lost, so that the next frame is drawn in full even if nothing changed.
void Expose() {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = SDL_WINDOWEVENT_EXPOSED;
  SDL_PushEvent(&event);
}

// The scene is on screen and nothing stands between it and a click: no load, no fade, no loading cover. What
// merely moves on it (rain, smoke) does not count.
bool TakesClicks(engine::World& world, const std::string& scene) {
  if (world.SceneName() != scene || world.LoadPending() || world.FirstFramesPending()) return false;
  if (const game::MenuController* menu = game::MenuController::instance(); menu && menu->Loading()) return false;
  return !(game::Hooks().fading && game::Hooks().fading());
}

// Start-up: the first picture the window presented, whatever it showed.
int FirstPicture(const std::filesystem::path& dataDir) {
  auto game = OpenGame(dataDir);
  std::printf("ready %lld\n", Nanoseconds(game->FirstPicture()));
  std::fflush(stdout);
  return 0;
}

// Start-up: the menu, once nothing stands between it and a click.
int MenuReady(const std::filesystem::path& dataDir) {
  auto game = OpenGame(dataDir);
  const auto limit = Clock::now() + std::chrono::seconds(30);
  while (Clock::now() < limit) {
    PacedStep(*game);
    if (TakesClicks(game->Game().World(), "Menu")) {
      std::printf("ready %lld\n", Nanoseconds(Clock::now()));
      std::fflush(stdout);
      return 0;
    }
  }
  std::fprintf(stderr, "bench: the menu did not settle in 30 seconds\n");
  return 1;
}

// Frames a second of every room, each frame drawn in full in the software renderer.
int RoomFrames(const std::filesystem::path& dataDir) {
  auto game = OpenGame(dataDir);
  constexpr int kFrames = 12;
  for (const std::string& room : Rooms(game->Game().World())) {
    Enter(*game, room, 5);
    const auto start = Clock::now();
    for (int i = 0; i < kFrames; ++i) {
      Expose();
      game->Step(app::WindowGame::kFrame);
    }
    std::printf("fps %s %.1f\n", room.c_str(), kFrames / std::chrono::duration<double>(Clock::now() - start).count());
  }
  return 0;
}

// Every room entered through the game's own fade from the building site: the work of the frame that brings the
// room in, and the worst frame from the fade's start until a second after.
int RoomLoads(const std::filesystem::path& dataDir) {
  auto game = OpenGame(dataDir, std::string(app::Missions().front()->startRoom));
  const std::vector<std::string> rooms = Rooms(game->Game().World());
  for (int i = 0; i < 30; ++i) PacedStep(*game);
  for (const std::string& room : rooms) {
    engine::World& world = game->Game().World();
    if (room == world.SceneName()) continue;
    game::Tools::LoadScene(room);
    Clock::duration load{}, worst{};
    int after = -1;
    for (int i = 0; i < 300 && after < 30; ++i) {
      const bool before = world.SceneName() != room;
      const auto worked = PacedStep(*game);
      worst = std::max(worst, worked);
      if (before && world.SceneName() == room) load = worked;
      if (world.SceneName() == room) ++after;
    }
    std::printf("load %s %.2f %.2f\n", room.c_str(), Milliseconds(load), Milliseconds(worst));
  }
  return 0;
}

// Peak memory after every room has been on screen, then the memory in use after 20 and after 500 room changes.
int Memory(const std::filesystem::path& dataDir) {
  auto game = OpenGame(dataDir);
  const std::vector<std::string> rooms = Rooms(game->Game().World());
  for (const std::string& room : rooms) Enter(*game, room, 5);
  std::printf("peak %ld\n", StatusKilobytes("VmHWM"));
  for (int change = 1; change <= 500; ++change) {
    Enter(*game, rooms[static_cast<size_t>(change) % rooms.size()], 3);
    if (change == 20) std::printf("rss20 %ld\n", StatusKilobytes("VmRSS"));
  }
  std::printf("rss500 %ld\n", StatusKilobytes("VmRSS"));
  return 0;
}

// The game's own loop on a screen where nothing moves, for the processor's share while nothing on screen changes.
int StillScreen(const std::filesystem::path& dataDir) {
  auto game = OpenGame(dataDir, std::string(kStillScene));
  game->Run();
  return 0;
}

}  // namespace

int RunProbe(const std::string& name, const std::filesystem::path& dataDir) {
  static const std::map<std::string, std::function<int(const std::filesystem::path&)>> kProbes = {
      {"first-picture", FirstPicture}, {"menu-ready", MenuReady}, {"room-frames", RoomFrames},
      {"room-loads", RoomLoads},       {"memory", Memory},        {"still-screen", StillScreen},
  };
  const auto probe = kProbes.find(name);
  if (probe == kProbes.end()) {
    std::fprintf(stderr, "bench: no probe \"%s\"\n", name.c_str());
    return 2;
  }
  return probe->second(dataDir);
}

}  // namespace bench
