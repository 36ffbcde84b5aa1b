/*
 * Reads a clip's length on the first request and answers repeats from a map.
 */
#include "platform/ClipLengths.h"

#include "platform/OggClip.h"

namespace platform {

float ClipLengths::Of(const std::string& file) {
  const auto it = lengths_.find(file);
  if (it != lengths_.end()) return it->second;
  const float seconds = static_cast<float>(ClipSeconds(contentFolder_ / file).value_or(0));
  // A failed read is kept as 0 and not retried.
  lengths_.emplace(file, seconds);
  return seconds;
}

}  // namespace platform
