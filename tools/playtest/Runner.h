// Plays script files line by line against one session: settles, acts or checks, then looks for the faults that
// fail every run. A failing line is printed as FILE:LINE: expected ..., found ..., scene NAME, with a screenshot.
#pragma once

#include <filesystem>
#include <istream>
#include <ostream>
#include <string>

#include "GameProbe.h"
#include "Player.h"
#include "ScriptLine.h"
#include "Session.h"

namespace playtest {

struct RunnerOptions {
  bool transcript = false;
  std::filesystem::path shots;    // a numbered screenshot after every action, when set
  std::filesystem::path puzzles;  // where `solve` finds its scripts
  // After the script: the game resumed, as after a power failure, from the save of every frame that changed it.
  bool resumeAll = false;
};

class Runner {
 public:
  Runner(Session& session, GameProbe& probe, RunnerOptions options, std::ostream& out);

  // Runs a script ("-" is standard input, line by line as it comes) and prints its summary; true when every line
  // held. A file stops at its first failing line; standard input goes on, as a person typing would.
  bool RunFile(const std::string& file);

 private:
  struct Count {
    int held = 0;
    int failed = 0;
  };
  Count RunStream(std::istream& in, const std::string& file, bool goOn, int depth);
  bool RunLine(const ScriptLine& line, int depth);
  Outcome Play(const ScriptLine& line, int depth);
  Outcome Included(const ScriptLine& line, const std::filesystem::path& file, int depth);
  void Report(const ScriptLine& line, const Failure& failure);
  void AfterAction(const ScriptLine& line);
  int ResumeAll(const std::string& file);

  Session& session_;
  GameProbe& probe_;
  Player player_;
  RunnerOptions options_;
  std::ostream& out_;
  int shots_ = 0;
};

}  // namespace playtest
