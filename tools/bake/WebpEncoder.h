// Encodes a rendered picture as lossless WebP: flat vector art packs as small lossless as lossy, and the pictures
// then put the scene back together exactly. A large picture is written as bands of rows, the frames of one file:
// the game decodes a lossless picture whole at full size before shrinking it, and a band at a time that is a few
// megabytes instead of ten for a full-screen layer.
#pragma once

#include <cstdint>
#include <vector>

#include "PictureRenderer.h"

namespace bake {

// Pictures of at least this many pixels are cut into bands of this many rows, a multiple of 8 so that each band's
// edge falls on a whole row at every eighth of the size the game shrinks pictures to.
inline constexpr long kBandFrom = 1'000'000;
inline constexpr int kBandRows = 256;

// Empty when the encoder fails.
std::vector<uint8_t> EncodeWebp(const RenderedPicture& picture);

}  // namespace bake
