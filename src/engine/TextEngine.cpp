/*
 * Estimates a layout without any font, giving each code point the same advance and filling lines
 * greedily, word by word.
 */
#include "engine/TextEngine.h"

namespace engine {

namespace {

// Counts code points rather than bytes, so that an estimate of Cyrillic or CJK text is not twice too long.
size_t CodePoints(std::string_view text) {
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte letter counts
  // once.
  size_t count = 0;
  for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

}  // namespace

TextLayout EstimatedTextEngine::Layout(std::string_view text, const TextStyle& style, float maxWidth) {
  const float advance = style.size * 0.5f;
  const float lineHeight = style.size * 1.25f;
  TextLayout layout;
  std::string line;
  std::string word;
  const auto width = [&](std::string_view s) { return static_cast<float>(CodePoints(s)) * advance; };
  const auto flushWord = [&] {
    if (word.empty()) return;
    const std::string candidate = line.empty() ? word : line + " " + word;
    // At size 40 each character takes 20 units, so "hello world" needs 220 and breaks at a
    // maxWidth of 200. A single word wider than maxWidth stays whole.
    if (style.wrap && !line.empty() && width(candidate) > maxWidth) {
      layout.lines.push_back(line);
      line = word;
    } else {
      line = candidate;
    }
    word.clear();
  };
  for (const char c : text) {
    if (c == ' ') {
      flushWord();
    } else if (c == '\n') {
      flushWord();
      layout.lines.push_back(line);
      line.clear();
    } else {
      word += c;
    }
  }
  flushWord();
  // Empty text still gives one empty line, and so a height; a trailing newline adds no extra line.
  if (!line.empty() || layout.lines.empty()) layout.lines.push_back(line);
  for (const auto& l : layout.lines) layout.width = std::max(layout.width, width(l));
  layout.height = static_cast<float>(layout.lines.size()) * lineHeight;
  return layout;
}

}  // namespace engine
