/*
 * Draws a baked scene from its JSON and its WebP pictures onto one cairo canvas, and renders an
 * SVG whole at a given size, so that a test can compare the two pixel by pixel. For a scene, the
 * tree of objects is flattened into a list of draws, the list is sorted by order, and each picture
 * is decoded, premultiplied and painted in turn. Scene coordinates have their origin at the middle
 * of the canvas with y pointing up, and are turned into cairo's top-left, y-down pixels only when
 * painting. Both paths end in the same premultiplied ARGB rows without padding, which the
 * comparison and the PNG writer take.
 */
#include "SceneAssembly.h"

#include <cairo.h>
#include <librsvg/rsvg.h>
#include <webp/decode.h>
#include <webp/demux.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>

namespace bake::test {
namespace {

using Json = nlohmann::json;

// One picture to paint, already in canvas coordinates, so that sorting can pull it away from its
// parent without losing its place.
struct Draw {
  int order;
  std::filesystem::path file;
  double x0, y1;         // canvas, top left corner
  double width, height;  // canvas units, which a picture of fewer pixels is stretched over
};

// Pictures of an object and its children in the file's order: a picture with "after" n comes after n children.
void Collect(const Json& objects, size_t index, double parentX, double parentY, std::vector<Draw>& draws) {
  const Json& object = objects[index];
  // Positions are relative to the parent, so they add up on the way down; a root starts from 0, 0.
  const double x = parentX + object["position"][0].get<double>(), y = parentY + object["position"][1].get<double>();
  std::vector<size_t> children;
  // Only later objects are searched, so a parent must stand before its children in the array. This
  // also means that the recursion always moves forward and ends.
  for (size_t i = index + 1; i < objects.size(); ++i) {
    if (objects[i]["parent"].get<int>() == static_cast<int>(index)) children.push_back(i);
  }
  size_t picture = 0;
  const Json& pictures = object["pictures"];
  // Runs one step past the last child, to reach the pictures that come after all of them. With two
  // children the order is: pictures after 0, first child, pictures after 1, second child, pictures
  // after 2. The picture index only moves forward, so pictures must be listed with rising "after".
  for (size_t child = 0; child <= children.size(); ++child) {
    for (; picture < pictures.size() && pictures[picture]["after"].get<size_t>() == child; ++picture) {
      const Json& box = pictures[picture]["box"];
      // The box is left, bottom, right, top around the object. With the object at 100, 50 and a
      // box of -10, -5, 30, 15, the top left corner is 90, 65 and the size 40 by 20.
      draws.push_back({object["order"].get<int>(), pictures[picture]["file"].get<std::string>(),
                       x + box[0].get<double>(), y + box[3].get<double>(), box[2].get<double>() - box[0].get<double>(),
                       box[3].get<double>() - box[1].get<double>()});
    }
    if (child < children.size()) Collect(objects, children[child], x, y, draws);
  }
}

Canvas FromSurface(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  Canvas canvas{cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface), {}};
  // A row of the surface may be longer than its pixels, so rows are found by stride and copied one
  // by one.
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  for (int y = 0; y < canvas.height; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
    canvas.argb.insert(canvas.argb.end(), row, row + canvas.width);
  }
  return canvas;
}

}  // namespace

// Gives straight, not premultiplied, RGBA rows from the top, and lists the band of rows that each
// frame covers. The answer is an empty picture if the file cannot be parsed or any frame fails.
DecodedPicture DecodeWebp(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  DecodedPicture picture;
  const WebPData data{bytes.data(), bytes.size()};
  WebPDemuxer* demux = WebPDemux(&data);
  if (!demux) return {};
  picture.width = static_cast<int>(WebPDemuxGetI(demux, WEBP_FF_CANVAS_WIDTH));
  picture.height = static_cast<int>(WebPDemuxGetI(demux, WEBP_FF_CANVAS_HEIGHT));
  picture.rgba.resize(static_cast<size_t>(picture.width) * picture.height * 4);
  // A large picture is bands of rows, one frame each; a small one is a single frame.
  WebPIterator frame;
  // Frames are numbered from 1.
  bool whole = WebPDemuxGetFrame(demux, 1, &frame);
  while (whole) {
    picture.bands.push_back({frame.y_offset, frame.height});
    // Byte offset of the frame's top left pixel: a band that starts at row 256 of a picture 100
    // wide begins at 256 * 100 * 4 = 102400.
    const size_t at = (static_cast<size_t>(frame.y_offset) * picture.width + frame.x_offset) * 4;
    // The bounds are tested first, since the decoder writes straight into the picture's buffer.
    // The stride is that of the whole picture, so a frame narrower than it still lands in the
    // right columns.
    whole = frame.x_offset + frame.width <= picture.width && frame.y_offset + frame.height <= picture.height &&
            WebPDecodeRGBAInto(frame.fragment.bytes, frame.fragment.size, picture.rgba.data() + at,
                               picture.rgba.size() - at, picture.width * 4) != nullptr;
    if (!whole || !WebPDemuxNextFrame(&frame)) break;
  }
  WebPDemuxReleaseIterator(&frame);
  WebPDemuxDelete(demux);
  // A picture with some bands missing is dropped as a whole, not handed on half filled.
  return whole ? picture : DecodedPicture{};
}

Canvas AssembleScene(const std::filesystem::path& contentDir, const Json& scene, int width, int height) {
  const Json& objects = scene["objects"];
  std::vector<Draw> draws;
  for (size_t i = 0; i < objects.size(); ++i) {
    // Only roots start a walk; their descendants are reached through Collect, and starting from
    // them too would draw them twice.
    if (objects[i]["parent"].get<int>() < 0) Collect(objects, i, 0, 0, draws);
  }
  // The sort must be stable: pictures of equal order keep the sequence of the tree walk, which
  // decides what covers what.
  std::ranges::stable_sort(draws, {}, &Draw::order);
  cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(target);
  for (const Draw& draw : draws) {
    const DecodedPicture picture = DecodeWebp(contentDir / draw.file);
    cairo_surface_t* source = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height);
    cairo_surface_flush(source);
    unsigned char* data = cairo_image_surface_get_data(source);
    const int stride = cairo_image_surface_get_stride(source);
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        const uint8_t* p = &picture.rgba[(static_cast<size_t>(y) * picture.width + x) * 4];
        // Cairo's ARGB32 holds colours already multiplied by alpha. Adding 127 rounds to the
        // nearest: 200 at alpha 128 gives 25727 / 255 = 100.
        const auto pre = [a = p[3]](uint32_t c) { return (c * a + 127) / 255; };
        reinterpret_cast<uint32_t*>(data + y * stride)[x] =
            (uint32_t{p[3]} << 24) | (pre(p[0]) << 16) | (pre(p[1]) << 8) | pre(p[2]);
      }
    }
    // Cairo must be told that the pixels were written behind its back, before the surface is used
    // as a source.
    cairo_surface_mark_dirty(source);
    cairo_save(cr);
    // Moves the origin to the picture's top left corner in pixels and flips y: on a canvas of 800
    // by 600, the corner 90, 65 becomes 490, 235.
    cairo_translate(cr, draw.x0 + width / 2.0, height / 2.0 - draw.y1);
    // From here one unit is one pixel of the picture, so the rectangle below has the picture's own
    // size: 20 pixels drawn 40 units wide are scaled by 2.
    cairo_scale(cr, draw.width / picture.width, draw.height / picture.height);
    cairo_set_source_surface(cr, source, 0, 0);
    // Filtering at the border reads beyond the picture; padding repeats the edge pixels there,
    // where the default would blend in transparency and leave a faint seam between neighbours.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_rectangle(cr, 0, 0, picture.width, picture.height);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_surface_destroy(source);
  }
  cairo_destroy(cr);
  // The pixels are copied out, so the surface can be destroyed right after.
  Canvas canvas = FromSurface(target);
  cairo_surface_destroy(target);
  return canvas;
}

Canvas RenderWhole(const std::filesystem::path& svg, int width, int height) {
  RsvgHandle* handle = rsvg_handle_new_from_file(svg.c_str(), nullptr);
  cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(target);
  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  // The viewport fits the drawing to the requested size. An SVG that cannot be loaded leaves the
  // canvas fully transparent.
  if (handle) rsvg_handle_render_document(handle, cr, &viewport, nullptr);
  cairo_destroy(cr);
  Canvas canvas = FromSurface(target);
  cairo_surface_destroy(target);
  if (handle) g_object_unref(handle);
  return canvas;
}

// Answers the mean and the largest difference over all four channels, from 0 to 255. Two pixels
// that differ by 8 in a single channel give a mean of 8 / (4 * 2) = 1 and a largest of 8. Only the
// pixels both have are compared, in row order, so the canvases should have the same width and
// height.
std::pair<double, int> Difference(const Canvas& a, const Canvas& b) {
  double total = 0;
  int largest = 0;
  for (size_t i = 0; i < a.argb.size() && i < b.argb.size(); ++i) {
    for (int shift = 0; shift < 32; shift += 8) {
      const int d =
          std::abs(static_cast<int>((a.argb[i] >> shift) & 0xff) - static_cast<int>((b.argb[i] >> shift) & 0xff));
      total += d;
      largest = std::max(largest, d);
    }
  }
  return {total / (4.0 * static_cast<double>(std::max<size_t>(1, a.argb.size()))), largest};
}

void SavePng(const Canvas& canvas, const std::filesystem::path& file) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, canvas.width, canvas.height);
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  // Copies row by row, since the surface's stride may be wider than the canvas.
  for (int y = 0; y < canvas.height; ++y)
    std::copy_n(&canvas.argb[static_cast<size_t>(y) * canvas.width], canvas.width,
                reinterpret_cast<uint32_t*>(data + y * stride));
  cairo_surface_mark_dirty(surface);
  cairo_surface_write_to_png(surface, file.c_str());
  cairo_surface_destroy(surface);
}

}  // namespace bake::test
