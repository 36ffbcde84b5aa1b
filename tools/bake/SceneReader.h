// Reads the objects of a scene file: which groups are objects, which shapes are their pictures, hit areas and labels,
// and every data- attribute, checked against what the game knows. Rendering comes after, in PictureRenderer.
#pragma once

#include "SceneModel.h"
#include "SourceDocument.h"

namespace bake {

// Throws BakeError at the first fault, with its line.
Scene ReadScene(const SourceDocument& source);

}  // namespace bake
