/*
 * Bakes one scene from the command line and writes the stamp file last, so a failed bake leaves
 * the stamp untouched. It returns 2 for wrong usage and 1 for a failure.
 */
#include <cstdio>
#include <fstream>

#include "BakeError.h"
#include "Commands.h"
#include "SceneBaker.h"

namespace bake {

int BakeScene(std::span<const std::string> args) {
  if (args.size() != 4 || args[2] != "--stamp") {
    std::fprintf(stderr, "usage: bake scene SOURCE.svg CONTENT_DIR --stamp FILE\n");
    return 2;
  }
  try {
    BakeSceneFile(args[0], args[1]);
    const std::filesystem::path stamp = args[3];
    if (stamp.has_parent_path()) std::filesystem::create_directories(stamp.parent_path());
    std::ofstream(stamp, std::ios::trunc).put('\n');
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}

}  // namespace bake
