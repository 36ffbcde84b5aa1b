/*
 * Breaks a label into lines and draws them into one picture with its place on the canvas. Line
 * breaks come from widths measured at one fixed size and are cached; Render takes them from the
 * same cache as Layout, then draws each line at the real pixel size and stacks the results. Both
 * split text into runs by font, and a run without a font is skipped. Changing the language empties
 * the cache.
 */
#include "platform/SdlTextEngine.h"

#include <linebreak.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <mutex>

#include "platform/SurfaceTools.h"

namespace platform {

namespace {

// Widths are measured at this size and scaled, so that a label wraps the same at every window size.
constexpr int kMeasureSize = 96;
// ToSdl ignores the alpha here; RenderLine applies it when it blends the edge.
constexpr engine::Color kOutline{0.04f, 0.04f, 0.05f, 0.92f};

std::string_view TrimEnd(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\n' || s.back() == '\r' || s.back() == '\t'))
    s.remove_suffix(1);
  return s;
}

SDL_Color ToSdl(engine::Color c) {
  // Rounds to the nearest step after clamping: 0.04 gives 10.2 and so 10, and 1.5 gives 255.
  const auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  return {byte(c.r), byte(c.g), byte(c.b), 255};
}

}  // namespace

SdlTextEngine::SdlTextEngine(std::filesystem::path fontFolder) : fonts_(std::move(fontFolder)) {
  // The line break tables are set up once per process, however many engines are made.
  static std::once_flag once;
  std::call_once(once, init_linebreak);
}

void SdlTextEngine::SetLanguage(std::string_view tag) {
  fonts_.SetLanguage(tag);
  layouts_.clear();  // the regional faces measure otherwise
}

float SdlTextEngine::Width(std::string_view line, const engine::TextStyle& style, int pixelSize) {
  int total = 0;
  for (const FontSet::Run& run : fonts_.Runs(line, style, pixelSize)) {
    int w = 0, h = 0;
    if (run.font && TTF_SizeUTF8(run.font, run.text.c_str(), &w, &h) == 0) total += w;
  }
  return static_cast<float>(total);
}

engine::TextLayout SdlTextEngine::Layout(std::string_view text, const engine::TextStyle& style, float maxWidth) {
  fonts_.Trim();
  return CachedLayout(text, style, maxWidth);
}

engine::TextLayout SdlTextEngine::CachedLayout(std::string_view text, const engine::TextStyle& style, float maxWidth) {
  // Without wrapping the width has no say in the breaks, so 0 stands in and one layout serves
  // every box. The key's order also leaves out colour and alignment, which change no measure.
  LayoutKey key{std::string(text), style, style.wrap ? maxWidth : 0};
  if (const auto found = layouts_.find(key); found != layouts_.end()) return found->second;
  // Drops everything at once rather than the oldest, so the cache never exceeds 1025 layouts.
  if (layouts_.size() > 1024) layouts_.clear();
  engine::TextLayout layout = Measure(text, style, maxWidth);
  layouts_.emplace(std::move(key), layout);
  return layout;
}

engine::TextLayout SdlTextEngine::Measure(std::string_view text, const engine::TextStyle& style, float maxWidth) {
  TTF_Font* primary = fonts_.Primary(style, kMeasureSize);
  if (!primary) return engine::EstimatedTextEngine().Layout(text, style, maxWidth);
  const float unit = style.size / kMeasureSize;
  const auto width = [&](std::string_view s) { return Width(TrimEnd(s), style, kMeasureSize) * unit; };

  // One mark per byte; a character of several bytes carries its break mark on its last one, so a
  // cut at i + 1 never splits a character.
  std::vector<char> breaks(text.size());
  set_linebreaks_utf8(reinterpret_cast<const utf8_t*>(text.data()), text.size(), nullptr, breaks.data());

  engine::TextLayout layout;
  size_t lineStart = 0;
  size_t lastFit = std::string_view::npos;  // end of the longest start of the line that fits
  const auto endLine = [&](size_t end) {
    layout.lines.emplace_back(TrimEnd(text.substr(lineStart, end - lineStart)));
    lineStart = end;
    lastFit = std::string_view::npos;
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const char kind = breaks[i];
    if (kind != LINEBREAK_ALLOWBREAK && kind != LINEBREAK_MUSTBREAK) continue;
    const size_t end = i + 1;
    // If "one two" fits and "one two three" does not, the text "one two three four" is closed at
    // byte 8, the last fit, and "three " begins the next line. Without an earlier break the piece
    // stays whole and may exceed maxWidth.
    if (style.wrap && width(text.substr(lineStart, end - lineStart)) > maxWidth && lastFit != std::string_view::npos) {
      endLine(lastFit);
    }
    // Runs after the wrap above, so a piece that overflows just before a newline yields two lines.
    if (kind == LINEBREAK_MUSTBREAK && end < text.size()) {
      endLine(end);
    } else if (kind == LINEBREAK_MUSTBREAK && text.back() == '\n') {
      // A final newline opens an empty last line: "a\n" gives "a" and "".
      endLine(end);
      layout.lines.emplace_back();
    } else {
      // A forced break at the end of a text without a newline also lands here; the code after the
      // loop closes that line.
      lastFit = end;
    }
  }
  // Empty text still gets one empty line, so its height is that of a line.
  if (lineStart < text.size() || layout.lines.empty()) endLine(text.size());
  for (const std::string& line : layout.lines) layout.width = std::max(layout.width, width(line));
  layout.height =
      static_cast<float>(layout.lines.size()) * static_cast<float>(Metrics(text, style, kMeasureSize).lineSkip) * unit;
  return layout;
}

SdlTextEngine::LineMetrics SdlTextEngine::Metrics(std::string_view text, const engine::TextStyle& style,
                                                  int pixelSize) {
  LineMetrics metrics;
  // Each measure takes its own maximum, so ascent and line skip may come from different faces.
  const auto take = [&](TTF_Font* font) {
    metrics.ascent = std::max(metrics.ascent, TTF_FontAscent(font));
    metrics.lineSkip = std::max(metrics.lineSkip, TTF_FontLineSkip(font));
    metrics.height = std::max(metrics.height, TTF_FontHeight(font));
  };
  if (TTF_Font* primary = fonts_.Primary(style, pixelSize)) take(primary);
  for (const FontSet::Run& run : fonts_.Runs(text, style, pixelSize)) {
    if (run.font) take(run.font);
  }
  return metrics;
}

SurfacePtr SdlTextEngine::RenderLine(std::string_view line, const engine::TextStyle& style, int pixelSize, int outline,
                                     const LineMetrics& metrics) {
  struct Piece {
    SurfacePtr glyphs, edge;
    int drop = 0;  // from the line's top to this face's top, so that all faces share one baseline
  };
  std::vector<Piece> pieces;
  int width = 0, height = 0;
  const std::vector<FontSet::Run> plain = fonts_.Runs(line, style, pixelSize);
  // Edges are found by the index of the plain run, so both calls must split the line alike.
  const std::vector<FontSet::Run> edged = outline > 0 ? fonts_.Runs(line, style, pixelSize, outline) : plain;
  for (size_t i = 0; i < plain.size(); ++i) {
    if (!plain[i].font) continue;
    // With a common ascent of 40, a face whose ascent is 34 starts 6 pixels lower.
    Piece piece{SurfacePtr(TTF_RenderUTF8_Blended(plain[i].font, plain[i].text.c_str(), ToSdl(style.color))), nullptr,
                metrics.ascent - TTF_FontAscent(plain[i].font)};
    if (!piece.glyphs) continue;
    if (outline > 0 && edged[i].font) {
      piece.edge.reset(TTF_RenderUTF8_Blended(edged[i].font, edged[i].text.c_str(), ToSdl(kOutline)));
    }
    width += piece.glyphs->w;
    height = std::max(height, piece.drop + piece.glyphs->h);
    pieces.push_back(std::move(piece));
  }
  if (pieces.empty()) return nullptr;
  SurfacePtr result = MakeSurface(width + 2 * outline, height + 2 * outline);
  const auto edgeAlpha = static_cast<float>(kOutline.a);
  int x = 0;
  // All edges go down before any glyphs; otherwise the edge of one piece would cover the end of
  // the glyphs before it. Edges advance by the glyphs' width, not their own, to stay in step with
  // the second pass.
  for (const Piece& piece : pieces) {
    if (piece.edge) BlendOver(*piece.edge, *result, x, piece.drop, edgeAlpha);
    x += piece.glyphs->w;
  }
  x = 0;
  for (const Piece& piece : pieces) {
    BlendOver(*piece.glyphs, *result, x + outline, piece.drop + outline, 1.0f);
    x += piece.glyphs->w;
  }
  return result;
}

TextImage SdlTextEngine::Render(const engine::TextDraw& draw, float pixelsPerUnit) {
  engine::TextStyle style = draw.style;
  if (draw.size > 0) style.size = draw.size;
  TextImage image;
  fonts_.Trim();
  const int pixelSize = std::max(1, static_cast<int>(std::lround(style.size * pixelsPerUnit)));
  TTF_Font* primary = fonts_.Primary(style, pixelSize);
  // Leaves before the divisions by pixelsPerUnit below.
  if (!primary || draw.text.empty() || pixelsPerUnit <= 0) return image;
  const engine::TextLayout layout = CachedLayout(draw.text, style, draw.box.Width());
  // 7% of the pixel size, at least one pixel: 40 gives 2.8 and so 3.
  const int outline = style.legibility == engine::Legibility::Outline
                          ? std::max(1, static_cast<int>(std::lround(pixelSize * 0.07)))
                          : 0;
  const LineMetrics metrics = Metrics(draw.text, style, pixelSize);
  const int lineSkip = metrics.lineSkip;

  std::vector<SurfacePtr> lines;
  int width = 0;
  for (const std::string& line : layout.lines) {
    // Empty or failed lines stay as null entries, because a line's index sets its height in the
    // picture.
    lines.push_back(line.empty() ? nullptr : RenderLine(line, style, pixelSize, outline, metrics));
    if (lines.back()) width = std::max(width, lines.back()->w);
  }
  if (width == 0) return image;
  // Adds room for a last line taller than the skip: two lines of skip 40, height 44 and outline 3
  // need 80 + 6 + 4 = 90.
  const int height = lineSkip * static_cast<int>(lines.size()) + 2 * outline + std::max(0, metrics.height - lineSkip);
  image.surface = MakeSurface(width, height);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!lines[i]) continue;
    const int free = width - lines[i]->w;
    const int x = style.align == engine::Align::Left ? 0 : style.align == engine::Align::Center ? free / 2 : free;
    BlendOver(*lines[i], *image.surface, x, static_cast<int>(i) * lineSkip, 1.0f);
  }

  // Place the picture in the box; the outline may stick out of it, the glyphs do not.
  const float w = static_cast<float>(width) / pixelsPerUnit;
  const float h = static_cast<float>(height) / pixelsPerUnit;
  const float edge = static_cast<float>(outline) / pixelsPerUnit;
  const engine::Box& box = draw.box;
  // Shifts by the outline at the aligned side, so that the glyphs and not their edge meet the box.
  const float x0 = style.align == engine::Align::Left     ? box.x0 - edge
                   : style.align == engine::Align::Center ? box.Centre().x - w / 2
                                                          : box.x1 - w + edge;
  const float textHeight = static_cast<float>(lineSkip * static_cast<int>(lines.size())) / pixelsPerUnit;
  // The top of the text without its outline. As y points up, Bottom adds the text's height to the
  // box's lower side.
  const float top = style.valign == engine::VAlign::Top      ? box.y1
                    : style.valign == engine::VAlign::Middle ? box.Centre().y + textHeight / 2
                                                             : box.y0 + textHeight;
  // The picture starts one outline above the text and hangs down by its full height.
  image.box = {x0, top + edge - h, x0 + w, top + edge};
  if (style.legibility == engine::Legibility::Band) {
    // Padding follows the label's size: 20 units give 9 at each side and 2.4 above and below.
    const float padX = style.size * 0.45f, padY = style.size * 0.12f;
    image.band = {x0 - padX, top - textHeight - padY, x0 + w + padX, top + padY};
  }
  return image;
}

}  // namespace platform
