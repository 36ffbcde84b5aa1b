/*
 * Replaces a picture whose pixels all share the same four bytes with a small square of that
 * colour, leaving mixed pictures and those under the size limit on either side untouched.
 */
#include "UniformPicture.h"

#include <algorithm>
#include <cstring>

namespace bake {

bool ShrinkUniform(RenderedPicture& picture) {
  if (picture.width < kUniformShrinkFrom || picture.height < kUniformShrinkFrom) return false;
  const uint8_t* first = picture.rgba.data();
  for (size_t at = 4; at < picture.rgba.size(); at += 4)
    if (std::memcmp(first, first + at, 4) != 0) return false;
  std::vector<uint8_t> small(static_cast<size_t>(kUniformSide) * kUniformSide * 4);
  // Copied before rgba is replaced, because first points into the old buffer.
  for (size_t at = 0; at < small.size(); at += 4) std::copy_n(first, 4, small.begin() + static_cast<long>(at));
  picture.width = picture.height = kUniformSide;
  picture.rgba = std::move(small);
  return true;
}

}  // namespace bake
