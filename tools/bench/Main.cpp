// bench: measures the game against its speed targets and prints one table, each row beside its baseline from the
// same run, followed by the machine it ran on. It is run by hand; the window's rows need Xvfb and xdotool.
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <thread>

#include <CLI/CLI.hpp>

#include "Probes.h"
#include "Rows.h"
#include "VirtualDisplay.h"

namespace {

// Gives what follows the prefix on the first line that starts with it, past blanks, colons and
// equals signs: "model name : X" gives "X". An empty prefix matches the first line of the file, as
// the load average needs. A file that cannot be read gives "unknown".
std::string FirstLine(const std::string& file, const std::string& prefix) {
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);)
    if (line.rfind(prefix, 0) == 0) return line.substr(line.find_first_not_of(" \t:=", prefix.size()));
  return "unknown";
}

void PrintMachine(std::ostream& out) {
  std::string os = FirstLine("/etc/os-release", "PRETTY_NAME");
  // The value in os-release may stand in double quotes; both are cut off together.
  if (os.size() > 1 && os.front() == '"') os = os.substr(1, os.size() - 2);
  out << "\nMachine: " << FirstLine("/proc/cpuinfo", "model name") << ", " << std::thread::hardware_concurrency()
      << " cores, " << FirstLine("/proc/meminfo", "MemTotal") << " of memory, " << os
      << "; load average at the end: " << FirstLine("/proc/loadavg", "") << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Measures Loose Ends against its speed targets and prints the table."};
  std::string probe, dataDir;
  bool noWindow = false;
  cli.add_option("--probe", probe, "runs one measurement that needs a process of its own (bench starts these)");
  cli.add_option("--data-dir", dataDir, "the save folder of a probe");
  cli.add_flag("--no-window", noWindow, "leaves out the rows that need a window");
  CLI11_PARSE(cli, argc, argv);
  // A probe is this same program started again, so it must leave here, before the scratch folder
  // and the rows, or it would run the whole bench itself.
  if (!probe.empty()) return bench::RunProbe(probe, dataDir);

  // The link leads to the real executable whatever folder bench was called from, and its sibling
  // programs are looked for beside it.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
  bench::Programs programs{self,
                           self.parent_path() / "bench-bare-window",
                           self.parent_path() / "loose-ends",
                           LOOSE_ENDS_BUILD_DIR,
                           LOOSE_ENDS_CONTENT,
                           LOOSE_ENDS_PLAY_DIR,
                           std::filesystem::temp_directory_path() / ("loose-ends-bench-" + std::to_string(getpid()))};
  // Process ids come round again, so a folder of the same name may be left from an earlier run,
  // with old saves in it.
  std::filesystem::remove_all(programs.scratch);
  std::filesystem::create_directories(programs.scratch);

  std::vector<bench::Row> rows;
  const auto add = [&rows](std::vector<bench::Row> more) { rows.insert(rows.end(), more.begin(), more.end()); };
  if (!noWindow) {
    try {
      // The display lives only as long as this block; the rows after it do without one. An
      // exception here ends the window's part alone: rows already added stay in the table.
      bench::VirtualDisplay display;
      add(bench::StartUp(programs));
      add(bench::Idle(programs));
      add(bench::Drawing(programs));
      add(bench::Loading(programs));
      add(bench::MemoryUse(programs));
    } catch (const std::exception& e) {
      std::cerr << "bench: the window's rows are left out: " << e.what() << "\n";
    }
  }
  add(bench::Logic(programs));
  add(bench::Saving(programs));
  add(bench::Installed(programs));
  bench::Print(rows, std::cout);
  PrintMachine(std::cout);
  // Saving and Installed both write in the scratch folder, so it goes only after they are done.
  std::filesystem::remove_all(programs.scratch);
  return 0;
}
