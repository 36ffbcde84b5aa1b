// The 2D affine transforms of SVG's `transform` attribute, in the file's own coordinates (y down), so that bake can
// find where a pivot or a label lands on the canvas.
#pragma once

#include <optional>
#include <string_view>

namespace bake {

struct Point {
  double x = 0, y = 0;
};

struct SvgTransform {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;  // x' = a x + c y + e; y' = b x + d y + f

  SvgTransform operator*(const SvgTransform& inner) const;
  Point Apply(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }

  static SvgTransform Translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
  // The list of `transform="translate(...) rotate(...)"`; nothing when it does not parse.
  static std::optional<SvgTransform> Parse(std::string_view text);
};

}  // namespace bake
