// Runs the sound tools (sox, fluidsynth, abc2midi, flite, oggenc) as child processes, without a shell, so that no
// text of a source ever becomes part of a command line.
#pragma once

#include <string>
#include <vector>

namespace bake {

struct ProcessResult {
  int status = 0;  // exit code, or -1 when the program could not be started or was killed
  std::string out;
  std::string err;
};

// Runs argv[0] (looked up on PATH) with the given arguments and collects what it writes.
ProcessResult RunProcess(const std::vector<std::string>& argv);

}  // namespace bake
