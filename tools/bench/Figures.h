// Small helpers for bench's figures: medians and percentiles, and numbers written as the table shows them.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace bench {

// The value below which the given share of the samples lie; 0 for none.
inline double Percentile(std::vector<double> samples, double share) {
  if (samples.empty()) return 0;
  std::sort(samples.begin(), samples.end());
  const auto index = static_cast<size_t>(share * static_cast<double>(samples.size() - 1) + 0.5);
  return samples[std::min(index, samples.size() - 1)];
}

inline double Median(std::vector<double> samples) {
  return Percentile(std::move(samples), 0.5);
}

inline std::string Ms(double ms) {
  return fmt::format("{:.1f} ms", ms);
}

inline std::string Mb(double kilobytes) {
  return fmt::format("{:.0f} MB", kilobytes / 1024);
}

}  // namespace bench
