// Places the objects of a rendered scene: each object's bounds, its position (its pivot, or the centre of its
// bounds) and its hit area, all on the canvas.
#pragma once

#include "PictureRenderer.h"
#include "SceneModel.h"
#include "SourceDocument.h"

namespace bake {

// Expects the pictures' boxes to be set. Throws BakeError for a pointer target that covers nothing.
void PlaceObjects(Scene& scene, const PictureRenderer& renderer, const SourceDocument& source);

}  // namespace bake
