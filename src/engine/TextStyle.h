// How a label looks: one of the game's three fonts, its size and colour, alignment and legibility aids.
#pragma once

#include <cstdint>

#include "engine/Geometry.h"

namespace engine {

enum class Font : uint8_t {
  Heading,  // League Spartan
  Paper,    // Courier Prime
  Speech,   // Lato
};

enum class Align : uint8_t { Left, Center, Right };
enum class VAlign : uint8_t { Top, Middle, Bottom };

// Outline draws a dark edge round each glyph; Band lays a dark translucent band behind the text.
enum class Legibility : uint8_t { None, Outline, Band };

struct TextStyle {
  Font font = Font::Speech;
  float size = 40;  // canvas units
  float minSize =
      0;  // above 0: the text shrinks down to this size to fit its box (Label::kShrinkFloor of size at the least)
  Color color;
  Align align = Align::Left;
  VAlign valign = VAlign::Top;
  bool wrap = true;
  bool bold = false;
  bool italic = false;
  Legibility legibility = Legibility::None;
  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

}  // namespace engine
