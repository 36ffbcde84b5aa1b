// The rows that need the real window: start-up, the processor when idle, drawing, loading rooms and memory.
#include <chrono>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "Child.h"
#include "Figures.h"
#include "Probes.h"
#include "Rows.h"

namespace bench {

namespace {

// An odd number, so that there is a middle sample when every launch succeeds. A launch that fails
// or never reports "ready" adds no sample.
constexpr int kLaunches = 5;

// Milliseconds from starting the program to the moment it reports "ready", the median of a few launches.
double MedianStart(const std::filesystem::path& program, const std::vector<std::string>& args) {
  std::vector<double> samples;
  for (int i = 0; i < kLaunches; ++i) {
    Child child(program, args);
    if (!child.Finish()) continue;
    const auto values = child.Values();
    const auto ready = values.find("ready");
    if (ready == values.end()) continue;
    // Both times are nanoseconds and must come from the same clock for the difference to mean
    // anything: started at 1,000,000,000 and ready at 1,250,000,000 gives 250 ms.
    const double started = std::chrono::duration<double, std::nano>(child.Started().time_since_epoch()).count();
    samples.push_back((ready->second - started) / 1e6);
  }
  return Median(samples);
}

// A key the child did not print reads as 0. MemoryUse relies on this: its rows ask for a figure
// above 0, so a missing one is not taken for a low one.
double OneValue(const Child& child, const std::string& key) {
  const auto values = child.Values();
  const auto found = values.find(key);
  return found == values.end() ? 0 : found->second;
}

// A folder the game has already been launched on once, so that the next launch is a later one.
std::filesystem::path LaterLaunchFolder(const Programs& p) {
  // The folder's existence stands for the first launch having been made. StartUp and Idle share
  // it, so whichever runs second finds it there and starts nothing extra.
  const std::filesystem::path data = p.scratch / "later";
  if (!std::filesystem::exists(data)) {
    Child first(p.bench, {"--probe", "menu-ready", "--data-dir", data.string()});
    first.Finish();
  }
  return data;
}

// The share of one core the program uses over a few seconds.
double CoreShare(const Child& child, double seconds) {
  // Processor time gained divided by time waited: 0.1 s used over 5 s is 2 %. The child has to be
  // running already and past its start-up, or that work is counted too.
  const double before = child.CpuSeconds();
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  return (child.CpuSeconds() - before) / seconds * 100;
}

// Each launch of the game through the software renderer, as on a machine without a graphics processor.
class SoftwareDrawing {
 public:
  // Set in this process's own environment, from which the programs started later take it. The
  // destructor removes the variable and does not put an earlier value back.
  SoftwareDrawing() { setenv("SDL_RENDER_DRIVER", "software", 1); }
  ~SoftwareDrawing() { unsetenv("SDL_RENDER_DRIVER"); }
};

}  // namespace

// Both limits scale with the bare window measured in the same run: if that takes 100 ms, the first
// picture may take 150 ms and the menu 250 ms. A figure of 0 counts as not met, however low it
// looks.
std::vector<Row> StartUp(const Programs& p) {
  const std::string data = LaterLaunchFolder(p).string();
  const double bare = MedianStart(p.bare, {"first"});
  const double picture = MedianStart(p.bench, {"--probe", "first-picture", "--data-dir", data});
  const double menu = MedianStart(p.bench, {"--probe", "menu-ready", "--data-dir", data});
  return {
      {"start to the first picture", Ms(picture), Ms(bare) + " (a bare window's first frame)", "≤ 1.5 × baseline",
       picture > 0 && picture <= 1.5 * bare},
      {"start to a menu that takes clicks, later launch", Ms(menu), Ms(bare), "≤ 2.5 × baseline",
       menu > 0 && menu <= 2.5 * bare},
  };
}

// The three programs are measured one after the other, each for five seconds after a pause that
// keeps its start-up out of the figure. The inner blocks end one Child's life before the next is
// started, so that they do not compete for the processor.
std::vector<Row> Idle(const Programs& p) {
  const std::string data = LaterLaunchFolder(p).string();
  double bare = 0;
  {
    Child window(p.bare, {"idle"});
    std::this_thread::sleep_for(std::chrono::seconds(2));
    bare = CoreShare(window, 5);
  }
  double still = 0;
  {
    Child game(p.bench, {"--probe", "still-screen", "--data-dir", data});
    std::this_thread::sleep_for(std::chrono::seconds(6));
    still = CoreShare(game, 5);
  }
  Child game(p.game, {"--data-dir", data});
  // The menu has come in by then; its smoke never stops.
  std::this_thread::sleep_for(std::chrono::seconds(6));
  const double menu = CoreShare(game, 5);
  // A status other than 0 means that the window was not hidden, so no share is measured. The -1
  // then marks the figure as absent, and the row below reports it in words and as not met.
  const int hidden = std::system("xdotool search --name '^Loose Ends' windowunmap >/dev/null 2>&1");
  std::this_thread::sleep_for(std::chrono::seconds(1));
  const double away = hidden == 0 ? CoreShare(game, 5) : -1;
  const std::string baseline = fmt::format("{:.2f} % (a bare window waiting)", bare);
  // The menu's row has "-" for its target, so Print shows "-" there and its true is never seen.
  return {
      {"CPU while nothing on screen changes (" + std::string(kStillScene) + ")",
       fmt::format("{:.2f} % of a core", still), baseline, "< 2 %", still < 2},
      {"CPU at the menu, where the smoke always moves", fmt::format("{:.2f} % of a core", menu), baseline, "-", true},
      {"CPU while the window is hidden",
       away < 0 ? "not measured (no xdotool)" : fmt::format("{:.2f} % of a core", away), baseline, "< 2 %",
       away >= 0 && away < 2},
  };
}

std::vector<Row> Drawing(const Programs& p) {
  // Must come before both children, so that the bare window and the game are drawn by the same
  // renderer and can be compared.
  SoftwareDrawing software;
  Child bare(p.bare, {"fps", "200"});
  bare.Finish();
  Child rooms(p.bench, {"--probe", "room-frames", "--data-dir", (p.scratch / "rooms").string()});
  rooms.Finish();
  // The busiest room is the one with the lowest rate. "none" also marks that no room has been
  // taken yet, so the first is accepted whatever its rate: with "fps hall" at 60 and "fps kitchen"
  // at 42 the result is kitchen, 42.
  std::string busiest = "none";
  double fps = 0;
  for (const auto& [key, value] : rooms.Values())
    if (key.rfind("fps ", 0) == 0 && (busiest == "none" || value < fps)) {
      busiest = key.substr(4);
      fps = value;
    }
  return {{"the busiest room at 1280 × 720, software drawing, every frame drawn in full",
           fmt::format("{:.0f} frames/s ({})", fps, busiest),
           fmt::format("{:.0f} frames/s (a bare window's full-screen picture)", OneValue(bare, "fps")), "≥ 30 frames/s",
           fps >= 30}};
}

std::vector<Row> Loading(const Programs& p) {
  Child rooms(p.bench, {"--probe", "room-loads", "--data-dir", (p.scratch / "loads").string()});
  rooms.Finish();
  std::string heaviest = "none";
  double load = 0, worst = 0;
  // Lines of "load ROOM LOAD WORST".
  std::istringstream lines(rooms.Output());
  // Words other than "load" are skipped one by one, so other output may stand between the lines. A
  // "load" without its room and two numbers leaves the stream failed, which ends the loop.
  for (std::string word, room; lines >> word;) {
    double roomLoad = 0, roomWorst = 0;
    if (word != "load" || !(lines >> room >> roomLoad >> roomWorst)) continue;
    // The heaviest room and the worst frame are kept apart and may come from different rooms:
    // "load hall 40 12" and "load attic 65 9" give attic with 65, and 12 as the worst.
    if (roomLoad > load) {
      load = roomLoad;
      heaviest = room;
    }
    worst = std::max(worst, roomWorst);
  }
  return {
      {"loading the heaviest room, pictures included", Ms(load) + " (" + heaviest + ")", "-", "< 100 ms", load < 100},
      {"the worst frame's work during a room's fade", Ms(worst), "-", "≤ 33 ms", worst <= 33},
  };
}

std::vector<Row> MemoryUse(const Programs& p) {
  Child bare(p.bare, {"first"});
  bare.Finish();
  Child game(p.bench, {"--probe", "memory", "--data-dir", (p.scratch / "memory").string()});
  game.Finish();
  // The figures are in kilobytes, as the 80 * 1024 below shows: a bare window at 30,000 allows the
  // game 111,920. The second row compares the game with itself, so 100,000 after 20 changes allows
  // 105,000 after 500.
  const double base = OneValue(bare, "peak"), peak = OneValue(game, "peak");
  const double after20 = OneValue(game, "rss20"), after500 = OneValue(game, "rss500");
  return {
      {"peak memory, every room shown", Mb(peak), Mb(base) + " (a bare window)", "≤ baseline + 80 MB",
       peak > 0 && peak <= base + 80 * 1024},
      {"memory after 500 room changes", Mb(after500), Mb(after20) + " (after 20)", "the same (within 5 %)",
       after500 > 0 && after500 <= after20 * 1.05},
  };
}

}  // namespace bench
