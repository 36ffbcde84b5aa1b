// The one entry point that every fuzz target defines: libFuzzer calls it in the fuzz build, and the replay driver
// (ReplayMain.cpp) calls it once for every saved input in the test build. A target must neither crash nor throw.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
