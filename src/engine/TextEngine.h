// Measures text as it will be drawn, so that a label can wrap, shrink to fit and report an overflow. The platform
// gives the real one (shaping and line breaking for every script); the engine has an estimate for tests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/TextStyle.h"

namespace engine {

struct TextLayout {
  std::vector<std::string> lines;  // the text broken into lines
  float width = 0;                 // of the widest line, in canvas units
  float height = 0;                // of all lines
};

class TextEngine {
 public:
  virtual ~TextEngine() = default;
  // Lays out text at style.size; with style.wrap, lines break to fit maxWidth.
  virtual TextLayout Layout(std::string_view text, const TextStyle& style, float maxWidth) = 0;
  // The language the texts are in, as a tag such as "ja", "ko" or "zh-Hans", for the characters that the Chinese,
  // Japanese and Korean scripts share but draw each in their own way.
  virtual void SetLanguage(std::string_view /*tag*/) {}
};

// A fixed-advance estimate: half the size for every character. Good enough where nothing is drawn.
class EstimatedTextEngine final : public TextEngine {
 public:
  TextLayout Layout(std::string_view text, const TextStyle& style, float maxWidth) override;
};

}  // namespace engine
