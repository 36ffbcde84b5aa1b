// A picture of one colour all over, such as the black of a fade or the tint behind a question, is kept a few pixels
// wide: stretched over its box it draws the same, and a whole-screen one no longer holds megabytes of textures.
#pragma once

#include "PictureRenderer.h"

namespace bake {

// Pictures smaller than this on either side stay as they are: they cost little, and tests read their pixels.
inline constexpr int kUniformShrinkFrom = 256;
// The side of a shrunk picture.
inline constexpr int kUniformSide = 4;

// Shrinks a picture whose pixels are all the same to kUniformSide on each side, at the same box. True when it did.
bool ShrinkUniform(RenderedPicture& picture);

}  // namespace bake
