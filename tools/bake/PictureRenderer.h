// Renders each run of pictures of a scene on its own, in the place and under the transforms, opacity and filters
// that it has in the whole picture, and crops it to what it draws: put back together at their boxes, the pictures
// give back the scene as a browser shows it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <unordered_set>
#include <vector>

#include "SceneModel.h"
#include "SourceDocument.h"

namespace bake {

// Straight (not premultiplied) RGBA rows, cropped to the drawn pixels; empty when the run draws nothing.
struct RenderedPicture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  CanvasBox box;
};

class PictureRenderer {
 public:
  PictureRenderer(const SourceDocument& source, const Scene& scene);

  // Safe to call from several threads at once.
  RenderedPicture Render(const std::vector<pugi::xml_node>& shapes) const;
  // The bounds on the canvas of each of the shapes that are not drawn, such as hit areas; a box is empty when its shape
  // covers nothing.
  std::vector<CanvasBox> Bounds(const std::vector<pugi::xml_node>& shapes) const;

 private:
  using NodeSet = std::unordered_set<const void*>;
  // The file with only the given shapes drawn, and the resources that they may use.
  std::string Keep(const std::vector<pugi::xml_node>& shapes, bool nameShapes) const;
  void Write(pugi::xml_node node, const NodeSet& shapes, const NodeSet& ancestors, bool inside, bool nameShapes,
             std::string& out) const;
  double CanvasX(double pixel) const { return pixel / scene_.scale - scene_.width / 2; }
  double CanvasY(double pixel) const { return scene_.height / 2 - pixel / scene_.scale; }

  const SourceDocument& source_;
  const Scene& scene_;
  int width_, height_;
};

}  // namespace bake
