// The rows measured in this process: the game's logic over the winning scripts, saving, and the installed size.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Figures.h"
#include "FrameworkProbe.h"
#include "Rows.h"
#include "Runner.h"
#include "Session.h"
#include "app/MissionList.h"
#include "app/SavedGame.h"
#include "platform/SdlTextEngine.h"

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

// Shares its name with the Ms of Figures.h and is told apart by the argument: a duration gives a
// number of milliseconds here, while a double gives text for the table there.
double Ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// Every mission's winning script, by the folder of the mission.
std::map<std::string, std::filesystem::path> WinningScripts(const Programs& p) {
  // A map keeps the missions sorted by folder name, so they are played in the same order however
  // the file system lists them. Folders without a win.play are left out.
  std::map<std::string, std::filesystem::path> scripts;
  for (const auto& folder : std::filesystem::directory_iterator(p.plays))
    if (std::filesystem::exists(folder.path() / "win.play"))
      scripts[folder.path().filename().string()] = folder.path() / "win.play";
  return scripts;
}

// What one run of a script gave: whether the runner reported success, how far the game's clock
// got, and how long the run really took. Logic divides the second by the third to get the speed.
struct Played {
  bool held = false;
  double gameSeconds = 0;
  double wallSeconds = 0;
};

// Plays one script headless, as playtest does, on a fresh game.
Played Play(const Programs& p, const std::filesystem::path& script, playtest::SessionOptions options) {
  // Filled in here for both callers, which set only what differs between them: the text engine,
  // the store's folder or the frame callback.
  options.content = p.content;
  playtest::Session session(std::move(options));
  playtest::FrameworkProbe probe;
  std::ostringstream transcript;
  playtest::Runner runner(session, probe, {false, {}, p.plays / "puzzles", false}, transcript);
  // The clock starts once the session and the runner exist, so building them does not count
  // towards the script's speed.
  const auto start = Clock::now();
  Played played;
  played.held = runner.RunFile(script.string());
  played.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
  played.gameSeconds = session.Time();
  return played;
}

// Parsing is told not to throw: a missing or broken file gives a discarded value, which is not an
// object, and Saving checks for that.
nlohmann::json ReadObject(const std::filesystem::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in, nullptr, false);
}

// One bare save of so many bytes: a new file written and synced, then renamed over the old one.
double BareWrite(const std::filesystem::path& folder, const std::string& bytes) {
  const std::filesystem::path file = folder / "bare.json", next = folder / "bare.json.new";
  const auto start = Clock::now();
  const int out = ::open(next.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  // The sync comes before the rename, so that the file's name passes only to bytes already written
  // out. A short write ends the chain before the sync.
  const bool written =
      out >= 0 && ::write(out, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) && ::fsync(out) == 0;
  if (out >= 0) ::close(out);
  std::filesystem::rename(next, file);
  return written ? Ms(Clock::now() - start) : 0;
}

}  // namespace

// Plays each winning script in a session of its own, with one text engine shared by them all. The
// frame times of all scripts go into one pool, so a long script weighs more in the percentile than
// a short one; the speed is judged per script, and the slowest one counts.
std::vector<Row> Logic(const Programs& p) {
  auto text = std::make_shared<platform::SdlTextEngine>(p.content / "fonts");
  std::vector<double> frames;
  // Starts at the largest double, so that the first script's speed takes its place.
  double slowest = std::numeric_limits<double>::max();
  std::string slowestScript = "none", failed;
  for (const auto& [mission, script] : WinningScripts(p)) {
    playtest::SessionOptions options;
    options.text = text;
    // Frames that saved are left out because Saving measures those against the disk. The callback
    // holds frames by reference, which is sound as each session ends inside Play, before frames
    // does.
    options.frameTimed = [&frames](Clock::duration took, bool saved) {
      if (!saved) frames.push_back(Ms(took));
    };
    const Played played = Play(p, script, std::move(options));
    // A script that fails still adds its times, but its mission is named in the table and both
    // rows then miss their target.
    if (!played.held) failed += " " + mission;
    // 600 seconds of play run in 2 seconds give 300, which meets the target of 200.
    const double speed = played.gameSeconds / played.wallSeconds;
    if (speed < slowest) {
      slowest = speed;
      slowestScript = mission;
    }
  }
  // With 1001 frames the index is 0.99 × 1000 + 0.5, cut to 990: ten frames were as slow or
  // slower.
  const double p99 = Percentile(frames, 0.99);
  const std::string broken = failed.empty() ? "" : " (failed:" + failed + ")";
  return {
      {"game logic of a frame, 99th percentile over the winning scripts, saving aside",
       fmt::format("{:.3f} ms ({} frames){}", p99, frames.size(), broken),
       fmt::format("median {:.3f} ms", Median(frames)), "< 1 ms", p99 < 1 && failed.empty()},
      {"a winning script without pictures, the slowest", fmt::format("{:.0f} × real time ({})", slowest, slowestScript),
       "-", "≥ 200 × real time", slowest >= 200 && failed.empty()},
  };
}

// Builds one store as full as if every mission were won, then times a saving step on it against a
// plain write of the same size.
std::vector<Row> Saving(const Programs& p) {
  // The won state of every finished mission; the missions whose rooms are not built yet get a copy of the largest.
  auto text = std::make_shared<platform::SdlTextEngine>(p.content / "fonts");
  nlohmann::json full = nlohmann::json::object(), largest = nlohmann::json::object();
  int won = 0;
  for (const auto& [mission, script] : WinningScripts(p)) {
    playtest::SessionOptions options;
    options.text = text;
    // A folder for each mission, so that its preferences.json holds the entries of that run alone.
    options.storeDir = p.scratch / ("won-" + mission);
    if (!Play(p, script, std::move(options)).held) continue;
    nlohmann::json entries = ReadObject(p.scratch / ("won-" + mission) / "preferences.json");
    if (!entries.is_object()) continue;
    // Each file's sum covers its own entries only; the merged file goes without one and is read as it stands.
    entries.erase("~check");
    // Counts only runs that succeeded and left a readable store; the copies below make up for the
    // others.
    ++won;
    // A name that several missions save is kept once, with the value of the last one played.
    full.update(entries);
    if (entries.dump().size() > largest.dump().size()) largest = entries;
  }
  const int missions = static_cast<int>(app::Missions().size());
  // With 12 missions and 9 of them won, copies 9, 10 and 11 are added. The number after the #
  // keeps a copy from overwriting the original entries or another copy.
  for (int copy = won; copy < missions; ++copy)
    for (const auto& [name, value] : largest.items()) full[fmt::format("{}#{}", name, copy)] = value;
  const std::filesystem::path folder = p.scratch / "all-missions";
  std::filesystem::create_directories(folder);
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the store is opened on it.
  std::ofstream(folder / "preferences.json") << full.dump(1);

  std::vector<double> steps, bare;
  {
    auto saved = app::SavedGame::Open(folder);
    if (!saved)
      return {{"a step that saves, all missions in the store", "the save folder cannot be opened", "-",
               "≤ 2 × baseline", false}};
    // Only the length matters to the baseline, so it writes filler as long as the store was before
    // the first step.
    const std::string bytes(std::filesystem::file_size(folder / "preferences.json"), 'x');
    // Steps and bare writes take turns, so that both meet the disk as busy as it is.
    for (int i = 0; i < 60; ++i) {
      const auto start = Clock::now();
      saved->BeginFrame();
      // The value differs at each step, so the store's contents change with each save.
      saved->store->Set("BenchStep", i);
      saved->store->Save();
      saved->EndFrame();
      steps.push_back(Ms(Clock::now() - start));
      bare.push_back(BareWrite(p.scratch, bytes));
    }
  }
  const auto size = std::filesystem::file_size(folder / "preferences.json");
  // Medians, so that a few stalls of the disk do not decide the row. A baseline of 4 ms allows a
  // step of up to 8 ms.
  const double step = Median(steps), baseline = Median(bare);
  return {{fmt::format("a step that saves, {} missions' states in the store ({} kB)", missions, size / 1024), Ms(step),
           Ms(baseline) + " (one write, fsync and rename)", "≤ 2 × baseline", step <= 2 * baseline}};
}

std::vector<Row> Installed(const Programs& p) {
  // The install goes into the scratch folder, which leaves the machine's own folders alone and is
  // removed with the rest at the end.
  const std::filesystem::path prefix = p.scratch / "installed";
  const std::string command =
      "cmake --install '" + p.build.string() + "' --strip --prefix '" + prefix.string() + "' >/dev/null";
  if (std::system(command.c_str()) != 0)
    return {{"installed size, system libraries aside", "cmake --install failed", "-", "< 60 MB", false}};
  // Adds up the lengths of the files, not the disk blocks they take; folders add nothing.
  std::uintmax_t bytes = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(prefix))
    if (entry.is_regular_file()) bytes += entry.file_size();
  // A megabyte is 1,048,576 bytes here, so 62,914,560 bytes are exactly 60 and already miss the
  // target.
  const double megabytes = static_cast<double>(bytes) / (1024.0 * 1024.0);
  return {
      {"installed size, system libraries aside", fmt::format("{:.1f} MB", megabytes), "-", "< 60 MB", megabytes < 60}};
}

}  // namespace bench
