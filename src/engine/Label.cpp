#include "engine/Label.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/SceneData.h"
#include "engine/World.h"

namespace engine {

namespace {

Label::Lookup& LookupFunction() {
  static Label::Lookup lookup = [](const std::string& key) { return key; };
  return lookup;
}

std::function<void(const Label&)>& OverflowReport() {
  static std::function<void(const Label&)> report;
  return report;
}

// The first n code points of a UTF-8 text.
std::string Prefix(const std::string& text, int n) {
  size_t i = 0;
  for (int count = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && count++ == n) break;
  }
  return text.substr(0, i);
}

Label::StyleRule& Rule() {
  static Label::StyleRule rule;
  return rule;
}

}  // namespace

void Label::SetStyleRule(StyleRule rule) {
  Rule() = std::move(rule);
}

TextStyle Label::ShownStyle() const {
  TextStyle shown = style;
  if (Rule()) Rule()(shown);
  return shown;
}

void Label::SetLookup(Lookup lookup) {
  LookupFunction() = std::move(lookup);
}
void Label::SetOverflowReport(std::function<void(const Label&)> report) {
  OverflowReport() = std::move(report);
}

void Label::OnCreate() {
  if (!key_.empty()) SetKey(key_);
}

void Label::SetText(std::string text) {
  // Texts may mark words in italic or bold; a label draws in one style, so the marks are dropped, never shown.
  for (const std::string_view tag : {"<i>", "</i>", "<b>", "</b>"})
    for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at)) text.erase(at, tag.size());
  text_ = std::move(text);
  if (Overflows() && OverflowReport()) OverflowReport()(*this);
}

void Label::SetKey(const std::string& key) {
  key_ = key;
  SetText(key.empty() ? std::string() : LookupFunction()(key));
}

Label::Fit Label::Fitted() const {
  Fit fit{ShownStyle(), true};
  if (text_.empty()) return fit;
  // A longer language may take a smaller size of the same face before it would overflow, whatever the label's own
  // smallest size: a text that fits at its size is never touched.
  const float floor = std::min(style.minSize > 0 ? style.minSize : style.size, style.size * kShrinkFloor);
  const auto layout = [&](const TextStyle& s) { return GetWorld().Text().Layout(text_, s, box.Width()); };
  const auto shrink = [&](TextStyle& s) {
    for (; s.size > floor; s.size = std::max(floor, s.size * 0.92f)) {
      const TextLayout l = layout(s);
      if (l.height <= box.Height() && l.width <= box.Width()) return;
    }
    s.size = floor;
  };
  const auto fits = [&](const TextStyle& s) {
    const TextLayout l = layout(s);
    return l.height <= box.Height() * 1.02f && l.width <= box.Width() * 1.02f;
  };
  shrink(fit.style);
  fit.fits = box.Empty() || fits(fit.style);
  if (fit.fits || style.wrap) return fit;
  // A one-line label whose text is too long even at its smallest size goes over two lines when its box has room.
  Fit wrapped{ShownStyle(), true};
  wrapped.style.wrap = true;
  shrink(wrapped.style);
  wrapped.fits = fits(wrapped.style);
  return wrapped.fits ? wrapped : fit;
}

float Label::FittedSize() const {
  return Fitted().style.size;
}

bool Label::Overflows() const {
  if (text_.empty() || box.Empty()) return false;
  return !Fitted().fits;
}

void Label::Draw(DrawList& list, const Affine& transform, float alpha) const {
  if (text_.empty()) return;
  const std::string shown = visibleCharacters < 0 ? text_ : Prefix(text_, visibleCharacters);
  const Fit fit = Fitted();
  list.items.push_back(TextDraw{shown, fit.style, box, fit.style.size, transform, alpha});
}

}  // namespace engine
