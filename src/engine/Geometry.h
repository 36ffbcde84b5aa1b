// Points, boxes, colours and the 2D transform of canvas space: units are canvas units, the origin is the centre of
// the screen and y points up.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace engine {

struct Vec2 {
  float x = 0, y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  friend bool operator==(Vec2, Vec2) = default;
  float Length() const { return std::hypot(x, y); }
};

struct Box {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  float Width() const { return x1 - x0; }
  float Height() const { return y1 - y0; }
  Vec2 Centre() const { return {(x0 + x1) / 2, (y0 + y1) / 2}; }
  bool Contains(Vec2 p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
  bool Empty() const { return x1 <= x0 || y1 <= y0; }
  Box Offset(Vec2 d) const { return {x0 + d.x, y0 + d.y, x1 + d.x, y1 + d.y}; }
  friend bool operator==(const Box&, const Box&) = default;
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  static Color FromHex(std::string_view hex);  // "#rrggbb" or "#rrggbbaa"; anything else is white
  friend bool operator==(const Color&, const Color&) = default;
};

// Position, rotation (degrees, counter-clockwise) and scale, applied in the order scale, rotate, move.
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // x' = a x + c y + tx; y' = b x + d y + ty
  static Affine Make(Vec2 position, float rotationDegrees, Vec2 scale);
  Affine operator*(const Affine& inner) const;
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Affine Inverse() const;
  float Rotation() const { return std::atan2(b, a) * 180.0f / 3.14159265f; }
  Vec2 Scale() const { return {std::hypot(a, b), std::hypot(c, d)}; }
};

inline float Lerp(float a, float b, float t) {
  return a + (b - a) * t;
}

}  // namespace engine
