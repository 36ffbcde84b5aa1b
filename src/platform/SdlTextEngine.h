// The game's labels as the player reads them: speech lines, paper texts and headings, shaped for every script,
// wrapped where the language allows a break, and drawn with an outline or a dark band where the scene behind is busy.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/DrawList.h"
#include "engine/TextEngine.h"
#include "platform/FontSet.h"
#include "platform/SdlHandles.h"

namespace platform {

// A label drawn into a picture, and where the picture lies in the label's own canvas units (y up).
struct TextImage {
  SurfacePtr surface;  // ARGB8888, straight alpha
  engine::Box box;
  engine::Box band;  // the dark band behind the lines; empty without one
};

class SdlTextEngine final : public engine::TextEngine {
 public:
  // fontFolder is the content's fonts/ folder; the fallback faces come from the system.
  explicit SdlTextEngine(std::filesystem::path fontFolder);

  engine::TextLayout Layout(std::string_view text, const engine::TextStyle& style, float maxWidth) override;
  void SetLanguage(std::string_view tag) override;

  // Draws a label at pixelsPerUnit pixels for each of its canvas units; an empty surface when there is nothing to see.
  TextImage Render(const engine::TextDraw& draw, float pixelsPerUnit);

 private:
  engine::TextLayout CachedLayout(std::string_view text, const engine::TextStyle& style, float maxWidth);
  engine::TextLayout Measure(std::string_view text, const engine::TextStyle& style, float maxWidth);
  float Width(std::string_view line, const engine::TextStyle& style, int pixelSize);
  // The tallest of the faces that a text uses, so that its lines neither overlap nor jump.
  struct LineMetrics {
    int ascent = 0, lineSkip = 0, height = 0;
  };
  LineMetrics Metrics(std::string_view text, const engine::TextStyle& style, int pixelSize);
  SurfacePtr RenderLine(std::string_view line, const engine::TextStyle& style, int pixelSize, int outline,
                        const LineMetrics& metrics);

  struct LayoutKey {
    std::string text;
    engine::TextStyle style;
    float maxWidth = 0;
    bool operator<(const LayoutKey& o) const {
      return std::tie(text, maxWidth, style.size, style.font, style.bold, style.italic, style.wrap) <
             std::tie(o.text, o.maxWidth, o.style.size, o.style.font, o.style.bold, o.style.italic, o.style.wrap);
    }
  };

  FontSet fonts_;
  std::map<LayoutKey, engine::TextLayout> layouts_;  // labels are laid out every frame; their text rarely changes
};

}  // namespace platform
