/*
 * Reads hex colours, and builds, chains and inverts 2D transforms.
 */
#include "engine/Geometry.h"

#include <charconv>

namespace engine {

Color Color::FromHex(std::string_view hex) {
  if (hex.starts_with('#')) hex.remove_prefix(1);
  // "#ff8000" gives 1, about 0.5 and 0, with alpha left at 1 because there is no fourth pair.
  if (hex.size() != 6 && hex.size() != 8) return {};
  float parts[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < hex.size() / 2; ++i) {
    unsigned value = 0;
    const char* begin = hex.data() + i * 2;
    if (std::from_chars(begin, begin + 2, value, 16).ptr != begin + 2) return {};
    parts[i] = static_cast<float>(value) / 255.0f;
  }
  return {parts[0], parts[1], parts[2], parts[3]};
}

Affine Affine::Make(Vec2 position, float rotationDegrees, Vec2 scale) {
  const float r = rotationDegrees * 3.14159265f / 180.0f;
  const float cs = std::cos(r), sn = std::sin(r);
  return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
}

// The right-hand transform acts first: a move by (5, 0) inside a scale of 2 ends at x = 10.
Affine Affine::operator*(const Affine& m) const {
  return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
          b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
}

Affine Affine::Inverse() const {
  const float det = a * d - b * c;
  // A zero scale cannot be undone; the identity is returned instead of dividing by zero.
  if (det == 0) return {};
  const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

}  // namespace engine
