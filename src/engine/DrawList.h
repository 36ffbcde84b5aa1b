// What one frame shows: a list of pictures and texts in drawing order, in canvas units. The engine builds it; the
// platform draws it. An unchanged list means an unchanged frame, which the platform need not draw again.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/Geometry.h"
#include "engine/TextStyle.h"

namespace engine {

struct PictureDraw {
  std::string file;  // relative to the content folder, e.g. "pictures/ConstructionSite/Keys-0.webp"
  Box box;           // where the picture lies before the transform, in canvas units
  Affine transform;  // to canvas space
  Color tint;        // multiplied with the picture; tint.a times alpha is the opacity
  float alpha = 1;
  friend bool operator==(const PictureDraw&, const PictureDraw&) = default;
};

struct TextDraw {
  std::string text;  // UTF-8, already looked up and formatted
  TextStyle style;
  Box box;         // the label's box before the transform
  float size = 0;  // the size actually used, after shrinking to fit
  Affine transform;
  float alpha = 1;
  friend bool operator==(const TextDraw&, const TextDraw&) = default;
};

// A flat rectangle: fades, dark layers, bars.
struct RectDraw {
  Box box;
  Affine transform;
  Color color;
  friend bool operator==(const RectDraw&, const RectDraw&) = default;
};

// A dark layer with a hole cut out of it, for the tutorial's spotlight.
struct MaskDraw {
  Color color;
  Box hole;           // in canvas units
  bool round = true;  // round hole (its box's inner ellipse), or a rounded rectangle
  friend bool operator==(const MaskDraw&, const MaskDraw&) = default;
};

using DrawItem = std::variant<PictureDraw, TextDraw, RectDraw, MaskDraw>;

struct DrawList {
  float canvasHeight = 1200;   // the visible canvas is canvasHeight tall and as wide as the window's aspect allows
  Box screenRect{0, 0, 1, 1};  // the part of the window drawn into (the camera's), the rest black
  Color clear{0.04f, 0.05f, 0.07f, 1};
  std::vector<DrawItem> items;
  friend bool operator==(const DrawList&, const DrawList&) = default;
};

}  // namespace engine
