/*
 * Compares two draw lists exactly, with no tolerance, so the smallest change in a number counts as
 * a difference. SameFrame checks what belongs to the whole list, then pairs the items by position
 * through SameItem, which picks the Same overload for the kind of item both hold.
 */
#include "platform/SameFrame.h"

#include <tuple>

namespace platform {

namespace {

// The engine's transform has no equality of its own, so the items are compared here, field by field.
bool Same(const engine::Affine& x, const engine::Affine& y) {
  return std::tie(x.a, x.b, x.c, x.d, x.tx, x.ty) == std::tie(y.a, y.b, y.c, y.d, y.tx, y.ty);
}
bool Same(const engine::PictureDraw& x, const engine::PictureDraw& y) {
  return x.file == y.file && x.box == y.box && Same(x.transform, y.transform) && x.tint == y.tint && x.alpha == y.alpha;
}
bool Same(const engine::TextDraw& x, const engine::TextDraw& y) {
  return x.text == y.text && x.style == y.style && x.box == y.box && x.size == y.size &&
         Same(x.transform, y.transform) && x.alpha == y.alpha;
}
bool Same(const engine::RectDraw& x, const engine::RectDraw& y) {
  return x.box == y.box && Same(x.transform, y.transform) && x.color == y.color;
}
bool Same(const engine::MaskDraw& x, const engine::MaskDraw& y) {
  return x.color == y.color && x.hole == y.hole && x.round == y.round;
}

}  // namespace

bool SameItem(const engine::DrawItem& a, const engine::DrawItem& b) {
  if (a.index() != b.index()) return false;
  // The index check above guarantees that b holds the same alternative as a, so std::get cannot
  // throw here.
  return std::visit([&](const auto& item) { return Same(item, std::get<std::decay_t<decltype(item)>>(b)); }, a);
}

bool SameFrame(const engine::DrawList& a, const engine::DrawList& b) {
  // Sizes are compared before the loop, so it never indexes past b's end.
  if (a.canvasHeight != b.canvasHeight || !(a.clear == b.clear) || a.items.size() != b.items.size()) return false;
  for (size_t i = 0; i < a.items.size(); ++i)
    if (!SameItem(a.items[i], b.items[i])) return false;
  return true;
}

}  // namespace platform
