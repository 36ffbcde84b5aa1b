// A large picture that is mostly see-through, such as a layer with a few things spread across the whole screen, is
// cut along the empty rows and columns between its things into pieces, each cropped to what it draws. Drawn at their
// boxes the pieces give back the picture, and they hold a fraction of its pixels.
#pragma once

#include <vector>

#include "PictureRenderer.h"

namespace bake {

// Pictures with fewer pixels than this stay whole: they cost little.
inline constexpr long kSparseSplitFrom = 512L * 512L;

// The pieces of a sparse picture, or nothing when cutting it would not save at least half of its pixels.
std::vector<RenderedPicture> SplitSparse(const RenderedPicture& picture);

}  // namespace bake
