// The rows of bench's table, each measured against its baseline in the same run. The window's rows start programs
// of their own under a virtual display; the others play the game in this process.
#pragma once

#include <filesystem>
#include <vector>

#include "Table.h"

namespace bench {

struct Programs {
  std::filesystem::path bench;    // this program, for its probes
  std::filesystem::path bare;     // bench-bare-window
  std::filesystem::path game;     // loose-ends
  std::filesystem::path build;    // the build tree, for cmake --install
  std::filesystem::path content;  // the baked content
  std::filesystem::path plays;    // tests/play
  std::filesystem::path scratch;  // a folder of this run's own, emptied first
};

std::vector<Row> StartUp(const Programs& p);
std::vector<Row> Idle(const Programs& p);
std::vector<Row> Drawing(const Programs& p);
std::vector<Row> Loading(const Programs& p);
std::vector<Row> MemoryUse(const Programs& p);
std::vector<Row> Logic(const Programs& p);
std::vector<Row> Saving(const Programs& p);
std::vector<Row> Installed(const Programs& p);

}  // namespace bench
