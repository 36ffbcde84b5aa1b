#include "Runner.h"

#include <fstream>
#include <iostream>

#include <fmt/format.h>

#include "Actions.h"
#include "Expectations.h"

namespace playtest {

namespace {

constexpr int kIncludeDepth = 16;

std::string Lines(int n) {
  return fmt::format("{} line{}", n, n == 1 ? "" : "s");
}

}  // namespace

Runner::Runner(Session& session, GameProbe& probe, RunnerOptions options, std::ostream& out)
    : session_(session), probe_(probe), player_(session, probe, out), options_(std::move(options)), out_(out) {}

bool Runner::RunFile(const std::string& file) {
  Count count;
  if (file == "-") {
    count = RunStream(std::cin, "-", true, 0);
  } else {
    std::ifstream in(file);
    if (!in) {
      out_ << fmt::format("{}: cannot be read\n", file);
      return false;
    }
    count = RunStream(in, file, false, 0);
  }
  if (count.failed == 0 && options_.resumeAll) count.failed += ResumeAll(file);
  if (count.failed == 0)
    out_ << fmt::format("{}: passed, {} held\n", file, Lines(count.held));
  else
    out_ << fmt::format("{}: FAILED, {} held, {} failed\n", file, Lines(count.held), count.failed);
  out_.flush();
  return count.failed == 0;
}

// Each kept save is launched afresh and continued: it must reach a room or a briefing without a fault and then take
// a tap. Returns how many did not.
int Runner::ResumeAll(const std::string& file) {
  const auto saves = session_.TakeSaves();
  int failed = 0;
  for (size_t i = 0; i < saves.size(); ++i) {
    session_.Launch(saves[i]);
    Outcome outcome;
    for (int step = 0; step < 12 && !outcome; ++step) {
      outcome = player_.Settle("resume");
      if (outcome) break;
      const Answer<engine::Object*> next = probe_.NextContinueStep(session_.Game());
      if (next && !*next) break;
      outcome = player_.TapAnswer(next, "Continue on a resumed save");
    }
    const std::string& scene = session_.Game().World().SceneName();
    if (!outcome && scene == "Menu") outcome = Failure{"a room or a briefing after Continue", "still the menu"};
    // The game must then take input: a tap in the middle of the screen plays out without a fault.
    if (!outcome) {
      const engine::PixelSize size = session_.Size();
      session_.Tap({size.width / 2.0f, size.height / 2.0f});
      outcome = player_.Settle("resume");
    }
    if (!outcome) continue;
    ++failed;
    out_ << fmt::format("{}: resuming save {} of {}: expected {}, found {}, scene {}\n", file, i + 1, saves.size(),
                        outcome->expected, outcome->found, scene);
  }
  out_ << fmt::format("{}: resumed {} saves, {} failed\n", file, saves.size(), failed);
  return failed;
}

Runner::Count Runner::RunStream(std::istream& in, const std::string& file, bool goOn, int depth) {
  Count count;
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    const auto line = ScriptLine::Parse(text, file, number);
    if (!line) continue;
    if (RunLine(*line, depth)) {
      ++count.held;
    } else {
      ++count.failed;
      if (!goOn) break;
    }
  }
  return count;
}

Outcome Runner::Included(const ScriptLine& line, const std::filesystem::path& file, int depth) {
  if (depth >= kIncludeDepth) return Failure{"scripts that end", "includes nested too deep"};
  std::ifstream in(file);
  if (!in) return Failure{"a script to run", file.string() + " cannot be read"};
  const Count count = RunStream(in, file.string(), false, depth + 1);
  if (count.failed) return Failure{"the script " + file.string() + " to hold", "a failing line in it"};
  (void)line;
  return std::nullopt;
}

Outcome Runner::Play(const ScriptLine& line, int depth) {
  if (line.command == "include") {
    if (line.rest.empty()) return Failure{"\"include FILE\"", "\"include\""};
    return Included(line, std::filesystem::path(line.file).parent_path() / line.rest, depth);
  }
  if (line.command == "solve") {
    if (line.words.size() != 1) return Failure{"\"solve PUZZLE\"", "\"solve " + line.rest + "\""};
    return Included(line, options_.puzzles / (line.words[0] + ".play"), depth);
  }
  const bool expectation = line.command == "expect";
  player_.Hurry(!line.settle);
  const auto action = Actions::Table().find(line.command);
  if (!expectation && action == Actions::Table().end())
    return Failure{"a command", fmt::format("\"{}\", which playtest does not know", line.command)};
  // With a save folder, a script may also begin with relaunch: the game then starts on the save already there, as
  // after a player's earlier session.
  const bool resumesFolder = line.command == "relaunch" && !session_.Running() && session_.KeepsAFolder();
  if (!Actions::Launches(line.command) && !resumesFolder) {
    if (!session_.Running())
      return Failure{"a running game", "none: a script begins with launch or start, or relaunch with --store"};
    if (session_.Quit()) return Failure{"a running game", "the game has quit"};
    if (line.settle)
      if (auto unsettled = player_.Settle(line.command)) return unsettled;
  }
  if (expectation) return Expectations::Check(player_, line);
  player_.MarkSaid();
  Outcome outcome = action->second(player_, line);
  if (!outcome) AfterAction(line);
  return outcome;
}

bool Runner::RunLine(const ScriptLine& line, int depth) {
  Outcome outcome = Play(line, depth);
  const std::vector<std::string> transcript = session_.Watch().TakeTranscript();
  if (options_.transcript && !transcript.empty()) {
    out_ << fmt::format("{}:{}: {} {}\n", line.file, line.number, line.command, line.rest);
    for (const auto& shown : transcript) out_ << "  " << shown << "\n";
  }
  bool held = !outcome;
  if (outcome) Report(line, *outcome);
  for (const std::string& fault : session_.Watch().TakeFaults()) {
    Report(line, {"a run without faults", fault});
    held = false;
  }
  return held;
}

void Runner::AfterAction(const ScriptLine& line) {
  if (options_.shots.empty() || !session_.Running()) return;
  // The shot shows what the action led to: a door's shot shows the room beyond it once its fades, its load and the
  // new room's first frame are past. What plays out inside a room (rings, speech, pages) is shot while the player
  // sees it.
  const double until = session_.Time() + Player::kSettleLimit;
  while (!session_.Quit() && session_.Time() < until && !player_.Probe().ChangingScene(session_.Game()).empty())
    session_.Frame();
  std::filesystem::create_directories(options_.shots);
  const auto file = options_.shots / fmt::format("{:04}.png", ++shots_);
  if (auto why = session_.Screenshot(file))
    out_ << fmt::format("{}:{}: no screenshot: {}\n", line.file, line.number, *why);
}

void Runner::Report(const ScriptLine& line, const Failure& failure) {
  const std::string scene = session_.Running() ? session_.Game().World().SceneName() : "none, the game not running";
  out_ << fmt::format("{}:{}: expected {}, found {}, scene {}\n", line.file, line.number, failure.expected,
                      failure.found, scene.empty() ? "none" : scene);
  // Without --shots, failures are pictured in the system's temporary folder, never where the script was started.
  const std::filesystem::path dir =
      options_.shots.empty() ? std::filesystem::temp_directory_path() / "playtest" : options_.shots;
  std::filesystem::create_directories(dir);
  const std::string stem = line.file == "-" ? "stdin" : std::filesystem::path(line.file).stem().string();
  const auto shot = dir / fmt::format("{}-{}.png", stem, line.number);
  if (auto why = session_.Screenshot(shot))
    out_ << fmt::format("  no screenshot: {}\n", *why);
  else
    out_ << fmt::format("  screenshot: {}\n", shot.string());
}

}  // namespace playtest
