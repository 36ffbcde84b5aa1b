// The measurements that need a process of their own, run by bench as `bench --probe NAME`: a fresh process for each
// start-up, its own peak memory, and the real game's window under the virtual display. Each prints lines of
// "key value" on standard output for bench to read.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace bench {

// A screen of the game on which nothing moves once it has come in.
inline constexpr std::string_view kStillScene = "Options";

// 0 when the probe ran; the probe names are those of Probes.cpp's table.
int RunProbe(const std::string& name, const std::filesystem::path& dataDir);

}  // namespace bench
