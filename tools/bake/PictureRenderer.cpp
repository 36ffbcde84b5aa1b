/*
 * Draws or measures chosen shapes by writing a reduced copy of the SVG and giving that to librsvg.
 * Both public methods go through Keep, which marks the shapes and their ancestors and lets Write
 * copy what is needed. Render then draws the copy with cairo, finds the drawn pixels and crops to
 * them; Bounds asks librsvg for the geometry of each shape by an id that Write gave it. Pixels
 * become canvas units last, through the scene's scale and size. The source document and the scene
 * are held by reference and must outlive the renderer.
 */
#include "PictureRenderer.h"

#include <cairo.h>
#include <gio/gio.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>
#include <set>
#include <string_view>

namespace bake {
namespace {

// Resources that draw nothing where they stand but may be used by what is drawn.
const std::set<std::string_view> kResources{"defs",   "style",    "linearGradient", "radialGradient", "pattern",
                                            "filter", "clipPath", "mask",           "marker",         "symbol"};
// Write and Bounds both build a shape's id from this prefix and the address of its node, and the
// two must stay in step or the lookup fails.
constexpr const char* kShapeIdPrefix = "bake-shape-";

struct GObjectFree {
  void operator()(void* object) const { g_object_unref(object); }
};
struct CairoFree {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using Handle = std::unique_ptr<RsvgHandle, GObjectFree>;

// Node values arrive with their entities already decoded, so the markup characters must be encoded
// again for the copy to parse. A double quote matters only inside an attribute, since Write
// delimits attributes with it.
void Escape(std::string_view text, bool attribute, std::string& out) {
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += attribute ? "&quot;" : "\"";
        break;
      default:
        out += c;
    }
  }
}

}  // namespace

// Rounded up so that a fraction of a pixel at the right or bottom edge keeps its own column or
// row: a width of 2201 at a scale of 1.5 is 3301.5 pixels and gives 3302.
PictureRenderer::PictureRenderer(const SourceDocument& source, const Scene& scene)
    : source_(source),
      scene_(scene),
      width_(static_cast<int>(std::ceil(scene.width * scene.scale))),
      height_(static_cast<int>(std::ceil(scene.height * scene.scale))) {}

std::string PictureRenderer::Keep(const std::vector<pugi::xml_node>& shapes, bool nameShapes) const {
  NodeSet kept, ancestors;
  for (pugi::xml_node shape : shapes) {
    kept.insert(shape.internal_object());
    // Ancestors are copied as tags with their attributes, which carry the transforms and opacity
    // that apply to the shape; their other drawn children are still left out.
    for (pugi::xml_node up = shape.parent(); up; up = up.parent()) ancestors.insert(up.internal_object());
  }
  std::string out;
  Write(source_.Root(), kept, ancestors, false, nameShapes, out);
  return out;
}

// `inside` is true below a chosen shape or a resource, where text and elements are copied whole.
// Outside, an element is written when it is chosen, a resource or an ancestor of a chosen shape;
// of the rest, the walk continues into the children without writing the element itself. Comments
// and other node types are dropped.
void PictureRenderer::Write(pugi::xml_node node, const NodeSet& shapes, const NodeSet& ancestors, bool inside,
                            bool nameShapes, std::string& out) const {
  if (node.type() == pugi::node_pcdata) {
    if (inside) Escape(node.value(), false, out);
    return;
  }
  if (node.type() == pugi::node_cdata) {
    if (inside) out.append("<![CDATA[").append(node.value()).append("]]>");
    return;
  }
  if (node.type() != pugi::node_element) return;
  const bool shape = shapes.contains(node.internal_object());
  const bool within = inside || shape || kResources.contains(node.name());
  if (!within && !ancestors.contains(node.internal_object())) {
    // Gradients, filters and styles work wherever they stand: those of a group left out still serve what is drawn.
    for (pugi::xml_node child : node.children()) Write(child, shapes, ancestors, false, nameShapes, out);
    return;
  }
  out.append("<").append(node.name());
  for (pugi::xml_attribute attribute : node.attributes()) {
    // The shape gets a generated id below, and an element with two id attributes would not be
    // well-formed XML.
    if (shape && nameShapes && std::string_view(attribute.name()) == "id") continue;
    out.append(" ").append(attribute.name()).append("=\"");
    Escape(attribute.value(), true, out);
    out.append("\"");
  }
  if (shape && nameShapes) {
    out.append(" id=\"")
        .append(kShapeIdPrefix)
        .append(std::to_string(reinterpret_cast<uintptr_t>(node.internal_object())));
    out.append("\"");
  }
  out.append(">");
  // For a mere ancestor `within` is still false, so its children are judged one by one; for a
  // shape or a resource it is true and the whole subtree follows.
  for (pugi::xml_node child : node.children()) Write(child, shapes, ancestors, within, nameShapes, out);
  out.append("</").append(node.name()).append(">");
}

namespace {

// The stream reads `svg` in place without copying it, so the string must live until the parse is
// finished. That holds for the temporary from Keep, because loading is synchronous and ends within
// this call. The source file is passed as the base, so relative references resolve from where it
// lies and not from the in-memory copy.
Handle Open(const std::string& svg, const std::filesystem::path& file, const SourceDocument& source,
            pugi::xml_node blame) {
  std::unique_ptr<GInputStream, GObjectFree> stream(
      g_memory_input_stream_new_from_data(svg.data(), static_cast<gssize>(svg.size()), nullptr));
  std::unique_ptr<GFile, GObjectFree> base(g_file_new_for_path(std::filesystem::absolute(file).c_str()));
  GError* error = nullptr;
  Handle handle(rsvg_handle_new_from_stream_sync(stream.get(), base.get(), RSVG_HANDLE_FLAGS_NONE, nullptr, &error));
  if (!handle) {
    const std::string what = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    source.Fail(blame, "cannot render: " + what);
  }
  return handle;
}

}  // namespace

// Returns a picture without pixels both for an empty run and for one that leaves the surface fully
// transparent. The handle, surface and context belong to this call alone, and the members are only
// read.
RenderedPicture PictureRenderer::Render(const std::vector<pugi::xml_node>& shapes) const {
  RenderedPicture picture;
  if (shapes.empty()) return picture;
  const Handle handle = Open(Keep(shapes, false), source_.File(), source_, shapes.front());
  const std::unique_ptr<cairo_surface_t, CairoFree> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_));
  const std::unique_ptr<cairo_t, CairoFree> cr(cairo_create(surface.get()));
  const RsvgRectangle viewport{0, 0, static_cast<double>(width_), static_cast<double>(height_)};
  GError* error = nullptr;
  if (!rsvg_handle_render_document(handle.get(), cr.get(), &viewport, &error)) {
    const std::string what = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    source_.Fail(shapes.front(), "cannot render: " + what);
  }
  // Cairo requires a flush before the pixels are read directly, since drawing may still be
  // pending.
  cairo_surface_flush(surface.get());

  const unsigned char* data = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  // The stride counts bytes and may exceed four times the width, so the row offset is added before
  // the cast to 32-bit pixels.
  auto pixel = [&](int x, int y) { return reinterpret_cast<const uint32_t*>(data + y * stride)[x]; };
  // The limits start inside out, so the first drawn pixel sets all four, and `right` stays at -1
  // when there is none.
  int left = width_, right = -1, top = height_, bottom = -1;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if ((pixel(x, y) >> 24) == 0) continue;
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return picture;
  picture.width = right - left + 1;
  picture.height = bottom - top + 1;
  picture.rgba.resize(static_cast<size_t>(picture.width) * picture.height * 4);
  uint8_t* out = picture.rgba.data();
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x, out += 4) {
      // Cairo keeps colour multiplied by alpha; a picture file keeps it straight.
      const uint32_t p = pixel(x, y);
      const uint32_t a = p >> 24;
      // The buffer was filled with zeros by resize, so a transparent pixel is already right, and
      // skipping it avoids dividing by zero below.
      if (a == 0) continue;
      const auto straight = [a](uint32_t c) {
        // Adding half of alpha rounds to the nearest value: a stored 64 at alpha 128 gives (16320
        // + 64) / 128 = 128. The cap keeps the result within a byte.
        return static_cast<uint8_t>(std::min<uint32_t>(255, (c * 255 + a / 2) / a));
      };
      out[0] = straight((p >> 16) & 0xff), out[1] = straight((p >> 8) & 0xff), out[2] = straight(p & 0xff);
      out[3] = static_cast<uint8_t>(a);
    }
  }
  // Adding 1 takes the box to the far edge of the last pixel, and the bottom row gives the lower y
  // because canvas y points up. On a 2200 by 1200 canvas at scale 2, columns 100 to 299 and rows
  // 40 to 99 become x -1050 to -950 and y 550 to 580.
  picture.box = {CanvasX(left), CanvasY(bottom + 1), CanvasX(right + 1), CanvasY(top), false};
  return picture;
}

// The result has one box for each shape at the same index, which PlaceObjects relies on. All
// shapes are measured in a single parsed copy, unlike Render, which parses one for each run.
std::vector<CanvasBox> PictureRenderer::Bounds(const std::vector<pugi::xml_node>& shapes) const {
  std::vector<CanvasBox> bounds(shapes.size());
  if (shapes.empty()) return bounds;
  const Handle handle = Open(Keep(shapes, true), source_.File(), source_, shapes.front());
  const RsvgRectangle viewport{0, 0, static_cast<double>(width_), static_cast<double>(height_)};
  for (size_t i = 0; i < shapes.size(); ++i) {
    const pugi::xml_node shape = shapes[i];
    const std::string id =
        "#" + std::string(kShapeIdPrefix) + std::to_string(reinterpret_cast<uintptr_t>(shape.internal_object()));
    RsvgRectangle ink{}, logical{};
    GError* error = nullptr;
    // The viewport is the same as in Render, so the rectangles come back in the pixels of the
    // whole picture. The ink rectangle is the one used, as it takes in strokes; the logical one is
    // requested but ignored.
    if (!rsvg_handle_get_geometry_for_layer(handle.get(), id.c_str(), &viewport, &ink, &logical, &error)) {
      const std::string what = error ? error->message : "unknown error";
      if (error) g_error_free(error);
      source_.Fail(shape, "cannot measure: " + what);
    }
    if (ink.width <= 0 || ink.height <= 0) continue;
    bounds[i].Add(CanvasX(ink.x), CanvasY(ink.y + ink.height));
    bounds[i].Add(CanvasX(ink.x + ink.width), CanvasY(ink.y));
  }
  return bounds;
}

}  // namespace bake
