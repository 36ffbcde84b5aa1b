/*
 * Renders the clips of one sound source on several threads. The workers draw clip numbers from a
 * shared counter and leave each failure in that clip's own slot; once all have ended, the failures
 * are printed in clip order.
 */
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <thread>
#include <vector>

#include "Commands.h"
#include "SoundRender.h"
#include "SoundSource.h"

namespace bake {

// bake sound SOURCE OUT_DIR: renders every clip of one source; the clips of a source are rendered side by side.
int BakeSound(std::span<const std::string> args) {
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: bake sound SOURCE OUT_DIR\n");
    return 2;
  }
  try {
    const SoundSource source = ReadSoundSource(args[0]);
    std::vector<std::string> errors(source.clips.size());
    std::atomic<size_t> next{0};
    const auto work = [&] {
      // The atomic increment gives each index to one worker, so no two write to the same error
      // slot and no lock is needed.
      for (size_t i = next++; i < source.clips.size(); i = next++) {
        // An exception leaving a thread would end the program, so it is kept as text and the other
        // clips go on.
        try {
          RenderClip(source, source.clips[i], args[1]);
        } catch (const std::exception& error) {
          errors[i] = error.what();
        }
      }
    };
    const size_t threads = std::clamp<size_t>(std::thread::hardware_concurrency() / 2, 1, source.clips.size());
    std::vector<std::jthread> workers;
    for (size_t i = 0; i < threads; ++i) workers.emplace_back(work);
    // Destroying the jthreads joins them, which must happen before the errors are read.
    workers.clear();
    bool failed = false;
    for (const std::string& error : errors) {
      if (error.empty()) continue;
      std::fprintf(stderr, "%s\n", error.c_str());
      failed = true;
    }
    return failed ? 1 : 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}

}  // namespace bake
