#include "platform/Painter.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <type_traits>
#include <variant>

#include "platform/SurfaceTools.h"

namespace platform {

namespace {

constexpr float kPi = 3.14159265f;
constexpr engine::Color kBand{0.02f, 0.02f, 0.03f, 0.6f};

Uint8 Byte(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}
SDL_Color ToSdl(engine::Color c) {
  return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}

bool DrawsInSoftware(SDL_Renderer& renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

bool SupportsBlend(SDL_Renderer& renderer, SDL_BlendMode mode) {
  TexturePtr probe(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1));
  return probe && SDL_SetTextureBlendMode(probe.get(), mode) == 0;
}

}  // namespace

Painter::Painter(SDL_Renderer& renderer, const std::filesystem::path& contentFolder, SdlTextEngine& text)
    : renderer_(renderer),
      text_(text),
      premultipliedBlend_(SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                                     SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                                     SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD)),
      premultiplied_(SupportsBlend(renderer, premultipliedBlend_)),
      pictures_(renderer, contentFolder, premultiplied_),
      canKeep_(SDL_RenderTargetSupported(&renderer) == SDL_TRUE) {
  if (canKeep_ && DrawsInSoftware(renderer)) scaled_.emplace(renderer);
}

bool Painter::Upload(std::chrono::microseconds budget) {
  const std::vector<std::string> replaced = pictures_.Upload(budget);
  if (replaced.empty()) return false;
  if (scaled_) scaled_->Release(replaced);
  still_.Forget();
  return true;
}

void Painter::Draw(const engine::DrawList& list, engine::PixelSize output) {
  viewport_ = engine::Viewport::For(output, list.screenRect);
  pictures_.ShowAt(viewport_.scale);
  output_ = output;
  const engine::Vec2 topLeft = viewport_.ToPixels({viewport_.visible.x0, viewport_.visible.y1});
  const engine::Vec2 bottomRight = viewport_.ToPixels({viewport_.visible.x1, viewport_.visible.y0});
  canvas_ = {static_cast<int>(std::lround(topLeft.x)), static_cast<int>(std::lround(topLeft.y)),
             static_cast<int>(std::lround(bottomRight.x - topLeft.x)),
             static_cast<int>(std::lround(bottomRight.y - topLeft.y))};
  const SDL_Rect& canvas = canvas_;
  if (const size_t first = FirstShown(list); first > 0) {
    // The black of a fade hides the room: only what lies over it is drawn, and what is kept for the frames without
    // it stays as it is, the room's words among it.
    Begin(list, canvas);
    DrawItems(list, first, list.items.size());
    SDL_RenderSetClipRect(&renderer_, nullptr);
    return;
  }
  for (auto& [key, text] : texts_) text.used = false;

  StillLayers::Plan plan = still_.Next(list, output);
  bool fresh = false;
  SDL_Texture* kept = plan.kept > 0 && canKeep_ ? Target(kept_, output, fresh) : nullptr;
  if (!kept) {
    still_.Forget();
    plan = {};
  }
  plan.redraw = plan.redraw || fresh;
  if (plan.redraw) {
    SDL_SetRenderTarget(&renderer_, kept);
    Begin(list, canvas);
    DrawItems(list, 0, plan.kept);
    SDL_SetRenderTarget(&renderer_, nullptr);
  }
  if (kept) {
    // The same pixels, copied one for one.
    SDL_RenderSetClipRect(&renderer_, nullptr);
    SDL_RenderCopy(&renderer_, kept, nullptr, nullptr);
    SDL_RenderSetClipRect(&renderer_, &canvas);
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
  } else {
    Begin(list, canvas);
  }
  DrawItems(list, plan.kept, list.items.size());
  std::erase_if(texts_, [](const auto& entry) { return !entry.second.used; });
  // The mask's picture, as large as the window, is kept only while the tutorial shows it.
  if (mask_ && std::none_of(list.items.begin(), list.items.end(),
                            [](const auto& item) { return std::holds_alternative<engine::MaskDraw>(item); })) {
    mask_.reset();
    maskDrawn_.reset();
  }
  if (scaled_) scaled_->EndFrame();
  SDL_RenderSetClipRect(&renderer_, nullptr);
}

size_t Painter::FirstShown(const engine::DrawList& list) const {
  // Whether a box, upright and moved by transform, covers the whole canvas.
  const auto covers = [this](const engine::Box& box, const engine::Affine& transform) {
    if (transform.b != 0 || transform.c != 0 || transform.a <= 0 || transform.d <= 0) return false;
    const engine::Vec2 low = viewport_.ToPixels(transform.Apply({box.x0, box.y1}));
    const engine::Vec2 high = viewport_.ToPixels(transform.Apply({box.x1, box.y0}));
    return low.x <= static_cast<float>(canvas_.x) && low.y <= static_cast<float>(canvas_.y) &&
           high.x >= static_cast<float>(canvas_.x + canvas_.w) && high.y >= static_cast<float>(canvas_.y + canvas_.h);
  };
  const auto hides = [&](const auto& draw) {
    using Draw = std::decay_t<decltype(draw)>;
    if constexpr (std::is_same_v<Draw, engine::PictureDraw>) {
      return draw.tint.a * draw.alpha >= 1 && pictures_.Opaque(draw.file) && covers(draw.box, draw.transform);
    } else if constexpr (std::is_same_v<Draw, engine::RectDraw>) {
      return draw.color.a >= 1 && covers(draw.box, draw.transform);
    } else {
      return false;
    }
  };
  for (size_t i = list.items.size(); i-- > 0;)
    if (std::visit(hides, list.items[i])) return i;
  return 0;
}

void Painter::Begin(const engine::DrawList& list, const SDL_Rect& canvas) {
  SDL_RenderSetClipRect(&renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 255);
  SDL_RenderClear(&renderer_);
  SDL_RenderSetClipRect(&renderer_, &canvas);
  const SDL_Color clear = ToSdl(list.clear);
  SDL_SetRenderDrawColor(&renderer_, clear.r, clear.g, clear.b, 255);
  SDL_RenderFillRect(&renderer_, &canvas);
  SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
}

void Painter::DrawItems(const engine::DrawList& list, size_t from, size_t to) {
  for (size_t i = from; i < to; ++i) std::visit([this](const auto& draw) { DrawItem(draw); }, list.items[i]);
}

SDL_Texture* Painter::Target(TexturePtr& texture, engine::PixelSize output, bool& fresh) {
  int width = 0, height = 0;
  if (texture && SDL_QueryTexture(texture.get(), nullptr, nullptr, &width, &height) == 0 && width == output.width &&
      height == output.height)
    return texture.get();
  texture.reset(
      SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, output.width, output.height));
  if (!texture) {
    spdlog::warn("Drawing every layer of every frame: no picture to keep the still ones in ({})", SDL_GetError());
    canKeep_ = false;
    return nullptr;
  }
  fresh = true;
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
  return texture.get();
}

TexturePtr Painter::MakeTexture(SDL_Surface& surface) {
  if (premultiplied_) Premultiply(surface);
  TexturePtr texture(SDL_CreateTextureFromSurface(&renderer_, &surface));
  if (!texture) spdlog::error("Cannot make a texture: {}", SDL_GetError());
  return texture;
}

void Painter::DrawTexture(SDL_Texture& texture, const engine::Box& box, const engine::Affine& transform,
                          engine::Color tint, float opacity, const std::string* file) {
  opacity = std::clamp(opacity, 0.0f, 1.0f);
  if (opacity <= 0 || box.Empty()) return;
  const float det = transform.a * transform.d - transform.b * transform.c;
  const engine::Vec2 scale = transform.Scale();
  // Rotation from the y axis, so that a mirrored picture (negative determinant) is a flip plus the same turn.
  const float degrees = std::atan2(-transform.c, transform.d) * 180.0f / kPi;
  const engine::Vec2 centre = viewport_.ToPixels(transform.Apply(box.Centre()));
  const float w = box.Width() * scale.x * viewport_.scale;
  const float h = box.Height() * scale.y * viewport_.scale;
  SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};
  // Most pictures stand upright: the plain copy is the same picture, and several times faster in software.
  const bool upright = degrees == 0 && det >= 0;
  SDL_Texture* drawn = &texture;
  if (upright && file && scaled_ && Unclipped(dst)) {
    // The software renderer cuts the rectangle to whole pixels, so the scaled copy is made that large.
    const int width = static_cast<int>(dst.w), height = static_cast<int>(dst.h);
    SDL_Texture* scaled = scaled_->Get(*file, texture, width, height);
    SDL_RenderSetClipRect(&renderer_, &canvas_);
    if (scaled) {
      drawn = scaled;
      dst.w = static_cast<float>(width);
      dst.h = static_cast<float>(height);
    }
  }

  const float colour = premultiplied_ ? opacity : 1.0f;
  SDL_SetTextureBlendMode(drawn, premultiplied_ ? premultipliedBlend_ : SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(drawn, SDL_ScaleModeLinear);
  SDL_SetTextureColorMod(drawn, Byte(tint.r * colour), Byte(tint.g * colour), Byte(tint.b * colour));
  SDL_SetTextureAlphaMod(drawn, Byte(opacity));
  if (upright) {
    SDL_RenderCopyF(&renderer_, drawn, nullptr, &dst);
    return;
  }
  SDL_RenderCopyExF(&renderer_, drawn, nullptr, &dst, -degrees, nullptr, det < 0 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

bool Painter::Unclipped(const SDL_FRect& dst) const {
  // Where the canvas's edge cuts a picture inside the window, SDL scales only the part that shows, which samples the
  // picture a little differently; past the window's edge it scales the whole picture and then cuts it, as the scaled
  // copy is drawn.
  const int x0 = static_cast<int>(dst.x), y0 = static_cast<int>(dst.y);
  const int x1 = x0 + static_cast<int>(dst.w), y1 = y0 + static_cast<int>(dst.h);
  const bool inCanvas =
      x0 >= canvas_.x && y0 >= canvas_.y && x1 <= canvas_.x + canvas_.w && y1 <= canvas_.y + canvas_.h;
  const bool pastWindow = x0 < 0 || y0 < 0 || x1 > output_.width || y1 > output_.height;
  return inCanvas || pastWindow;
}

void Painter::FillBox(const engine::Box& box, const engine::Affine& transform, engine::Color color) {
  if (color.a <= 0 || box.Empty()) return;
  const std::array<engine::Vec2, 4> corners = {
      {{box.x0, box.y0}, {box.x1, box.y0}, {box.x1, box.y1}, {box.x0, box.y1}}};
  std::array<SDL_Vertex, 4> vertices{};
  for (size_t i = 0; i < corners.size(); ++i) {
    const engine::Vec2 p = viewport_.ToPixels(transform.Apply(corners[i]));
    vertices[i] = {{p.x, p.y}, ToSdl(color), {0, 0}};
  }
  static constexpr int kIndices[] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(&renderer_, nullptr, vertices.data(), 4, kIndices, 6);
}

void Painter::DrawItem(const engine::PictureDraw& picture) {
  if (SDL_Texture* texture = pictures_.Get(picture.file)) {
    DrawTexture(*texture, picture.box, picture.transform, picture.tint, picture.tint.a * picture.alpha, &picture.file);
  }
}

void Painter::DrawItem(const engine::RectDraw& rect) {
  FillBox(rect.box, rect.transform, rect.color);
}

const Painter::CachedText& Painter::TextFor(const engine::TextDraw& text, float pixelsPerUnit) {
  const engine::TextStyle& s = text.style;
  std::string key =
      fmt::format("{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}", static_cast<int>(s.font), text.size, s.size,
                  s.color.r, s.color.g, s.color.b, static_cast<int>(s.align), static_cast<int>(s.valign), s.wrap,
                  s.bold, s.italic, static_cast<int>(s.legibility), text.box.x0, text.box.x1, text.box.y0, text.box.y1);
  key += fmt::format("|{}|", pixelsPerUnit) + text.text;
  auto found = texts_.find(key);
  if (found == texts_.end()) {
    TextImage image = text_.Render(text, pixelsPerUnit);
    CachedText cached{image.surface ? MakeTexture(*image.surface) : nullptr, image.box, image.band};
    found = texts_.emplace(std::move(key), std::move(cached)).first;
  }
  found->second.used = true;
  return found->second;
}

void Painter::DrawItem(const engine::TextDraw& text) {
  const float pixelsPerUnit = viewport_.scale * text.transform.Scale().y;
  const CachedText& cached = TextFor(text, pixelsPerUnit);
  const float opacity = std::clamp(text.alpha, 0.0f, 1.0f);
  if (!cached.band.Empty()) {
    // The band fades with its words, whichever way they fade.
    engine::Color band = kBand;
    band.a *= opacity * text.style.color.a;
    FillBox(cached.band, text.transform, band);
  }
  if (cached.texture) DrawTexture(*cached.texture, cached.box, text.transform, {}, opacity * text.style.color.a);
}

void Painter::DrawItem(const engine::MaskDraw& mask) {
  // The ring's long thin triangles are slow to fill in software drawing, and the mask stays put while the player reads
  // the tutorial: it is drawn once into a picture of its own, without blending, and that picture is laid over.
  bool fresh = false;
  SDL_Texture* kept = canKeep_ ? Target(mask_, output_, fresh) : nullptr;
  if (!kept) return DrawMaskRing(mask, false);
  if (fresh || !maskDrawn_ || !(*maskDrawn_ == mask)) {
    SDL_Texture* target = SDL_GetRenderTarget(&renderer_);
    SDL_SetRenderTarget(&renderer_, kept);
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 0);
    SDL_RenderClear(&renderer_);
    SDL_RenderSetClipRect(&renderer_, &canvas_);
    DrawMaskRing(mask, true);
    SDL_SetRenderTarget(&renderer_, target);
    SDL_RenderSetClipRect(&renderer_, &canvas_);
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
    maskDrawn_ = mask;
  }
  SDL_SetTextureBlendMode(kept, SDL_BLENDMODE_BLEND);
  SDL_RenderCopy(&renderer_, kept, nullptr, nullptr);
}

void Painter::DrawMaskRing(const engine::MaskDraw& mask, bool unblended) {
  // A ring of triangles from the hole's edge out past the corners of the canvas; the clip keeps it inside. A thin
  // soft step at the edge keeps the hole smooth rather than stepped.
  constexpr float kSoftEdge = 1.5f;
  const engine::Vec2 centre = viewport_.ToPixels(mask.hole.Centre());
  const float rx = std::max(0.0f, mask.hole.Width() / 2 * viewport_.scale);
  const float ry = std::max(0.0f, mask.hole.Height() / 2 * viewport_.scale);
  float reach = 0;
  for (const float x : {viewport_.visible.x0, viewport_.visible.x1}) {
    for (const float y : {viewport_.visible.y0, viewport_.visible.y1}) {
      reach = std::max(reach, (viewport_.ToPixels({x, y}) - centre).Length());
    }
  }
  reach = reach * 1.1f + 16;

  const std::vector<engine::Vec2> inner = HoleOutline(mask, centre, rx, ry, 0);
  const std::vector<engine::Vec2> soft = HoleOutline(mask, centre, rx, ry, kSoftEdge);
  const SDL_Color solid = ToSdl(mask.color);
  const SDL_Color clear{solid.r, solid.g, solid.b, 0};
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(inner.size() * 3);
  for (size_t i = 0; i < inner.size(); ++i) {
    const float angle = std::atan2(soft[i].y - centre.y, soft[i].x - centre.x);
    const engine::Vec2 outer{centre.x + reach * std::cos(angle), centre.y + reach * std::sin(angle)};
    vertices.push_back({{inner[i].x, inner[i].y}, clear, {0, 0}});
    vertices.push_back({{soft[i].x, soft[i].y}, solid, {0, 0}});
    vertices.push_back({{outer.x, outer.y}, solid, {0, 0}});
  }
  std::vector<int> indices;
  const int count = static_cast<int>(inner.size());
  if (unblended) {
    // Software drawing fills each triangle through its bounding box, and the outer ring's reach over the whole
    // canvas: the same pixels come quicker from the canvas filled dark, the hole cut out again (its centre is the
    // last vertex), and only the soft step drawn as triangles.
    SDL_SetRenderDrawColor(&renderer_, solid.r, solid.g, solid.b, solid.a);
    SDL_RenderFillRect(&renderer_, &canvas_);
    vertices.push_back({{centre.x, centre.y}, clear, {0, 0}});
    const int hub = static_cast<int>(vertices.size()) - 1;
    for (int i = 0; i < count; ++i) indices.insert(indices.end(), {hub, i * 3, ((i + 1) % count) * 3});
  }
  for (int i = 0; i < count; ++i) {
    const int a = i * 3, b = ((i + 1) % count) * 3;
    for (const int ring : {0, 1}) {
      if (unblended && ring == 1) continue;
      indices.insert(indices.end(), {a + ring, b + ring, b + ring + 1, a + ring, b + ring + 1, a + ring + 1});
    }
  }
  SDL_RenderGeometry(&renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

std::vector<engine::Vec2> Painter::HoleOutline(const engine::MaskDraw& mask, engine::Vec2 centre, float rx, float ry,
                                               float grow) {
  constexpr int kArc = 24, kSide = 12;
  std::vector<engine::Vec2> points;
  if (mask.round) {
    for (int i = 0; i < 4 * (kArc + kSide); ++i) {
      const float t = 2 * kPi * static_cast<float>(i) / (4 * (kArc + kSide));
      points.push_back({centre.x + (rx + grow) * std::cos(t), centre.y + (ry + grow) * std::sin(t)});
    }
    return points;
  }
  // A rounded rectangle: four quarter circles joined by straight sides, each side cut into steps so that the ring's
  // outer points never lie far apart.
  const float corner = std::min(rx, ry) * 0.35f;
  const float hx = rx - corner, hy = ry - corner;
  const std::array<engine::Vec2, 4> corners = {{{hx, hy}, {-hx, hy}, {-hx, -hy}, {hx, -hy}}};
  const auto onArc = [&](int quarter, float t) {
    const float angle = (static_cast<float>(quarter) + t) * kPi / 2;
    const engine::Vec2 c = corners[static_cast<size_t>(quarter % 4)];
    return engine::Vec2{centre.x + c.x + (corner + grow) * std::cos(angle),
                        centre.y + c.y + (corner + grow) * std::sin(angle)};
  };
  for (int quarter = 0; quarter < 4; ++quarter) {
    for (int i = 0; i < kArc; ++i) points.push_back(onArc(quarter, static_cast<float>(i) / kArc));
    const engine::Vec2 from = onArc(quarter, 1), to = onArc(quarter + 1, 0);
    for (int i = 0; i < kSide; ++i) {
      const float t = static_cast<float>(i) / kSide;
      points.push_back({engine::Lerp(from.x, to.x, t), engine::Lerp(from.y, to.y, t)});
    }
  }
  return points;
}

}  // namespace platform
