// Encodes a rendered picture as lossless WebP: flat vector art packs as small lossless as lossy, and the pictures
// then put the scene back together exactly.
#pragma once

#include <cstdint>
#include <vector>

#include "PictureRenderer.h"

namespace bake {

// Empty when the encoder fails.
std::vector<uint8_t> EncodeWebp(const RenderedPicture& picture);

}  // namespace bake
