#include "SparsePicture.h"

#include <algorithm>

namespace bake {
namespace {

// Empty runs narrower than this are not worth a cut; a picture is cut at most this many times deep.
constexpr int kMinimumGap = 16;
constexpr int kDeepest = 5;

struct Region {
  int x0, y0, x1, y1;  // pixels, the ends excluded
  long Area() const { return static_cast<long>(x1 - x0) * (y1 - y0); }
};

class Cutter {
 public:
  explicit Cutter(const RenderedPicture& picture) : picture_(picture) {}

  void Cut(Region region, int depth, std::vector<Region>& pieces) const {
    // Which rows and columns of the region draw anything; the region shrinks to the first and last of them.
    std::vector<bool> rows(static_cast<size_t>(region.y1 - region.y0)),
        columns(static_cast<size_t>(region.x1 - region.x0));
    for (int y = region.y0; y < region.y1; ++y)
      for (int x = region.x0; x < region.x1; ++x)
        if (Drawn(x, y)) rows[static_cast<size_t>(y - region.y0)] = columns[static_cast<size_t>(x - region.x0)] = true;
    if (!Trim(rows, region.y0, region.y1)) return;
    Trim(columns, region.x0, region.x1);
    if (depth == kDeepest) return pieces.push_back(region);
    const auto [rowStart, rowLength] = WidestGap(rows);
    const auto [columnStart, columnLength] = WidestGap(columns);
    if (std::max(rowLength, columnLength) < kMinimumGap) return pieces.push_back(region);
    Region first = region, second = region;
    if (rowLength >= columnLength) {
      first.y1 = region.y0 + rowStart;
      second.y0 = region.y0 + rowStart + rowLength;
    } else {
      first.x1 = region.x0 + columnStart;
      second.x0 = region.x0 + columnStart + columnLength;
    }
    Cut(first, depth + 1, pieces);
    Cut(second, depth + 1, pieces);
  }

  RenderedPicture Crop(const Region& r) const {
    RenderedPicture piece;
    piece.width = r.x1 - r.x0;
    piece.height = r.y1 - r.y0;
    piece.rgba.reserve(static_cast<size_t>(r.Area()) * 4);
    for (int y = r.y0; y < r.y1; ++y) {
      const auto row = picture_.rgba.begin() + (static_cast<long>(y) * picture_.width + r.x0) * 4;
      piece.rgba.insert(piece.rgba.end(), row, row + static_cast<long>(piece.width) * 4);
    }
    const CanvasBox& box = picture_.box;
    const double unitsX = (box.x1 - box.x0) / picture_.width, unitsY = (box.y1 - box.y0) / picture_.height;
    piece.box = {box.x0 + r.x0 * unitsX, box.y1 - r.y1 * unitsY, box.x0 + r.x1 * unitsX, box.y1 - r.y0 * unitsY, false};
    return piece;
  }

 private:
  bool Drawn(int x, int y) const {
    return picture_
               .rgba[(static_cast<size_t>(y) * static_cast<size_t>(picture_.width) + static_cast<size_t>(x)) * 4 + 3] !=
           0;
  }

  // Drops the empty lines at both ends of drawn, moving start and end in by as many; false when
  // no line is drawn.
  static bool Trim(std::vector<bool>& drawn, int& start, int& end) {
    const auto first = std::find(drawn.begin(), drawn.end(), true);
    if (first == drawn.end()) return false;
    const auto last = std::find(drawn.rbegin(), drawn.rend(), true).base();
    start += static_cast<int>(first - drawn.begin());
    end -= static_cast<int>(drawn.end() - last);
    drawn.erase(last, drawn.end());
    drawn.erase(drawn.begin(), first);
    return true;
  }

  // The start and length of the longest run of empty lines; the first and last lines are drawn.
  static std::pair<int, int> WidestGap(const std::vector<bool>& drawn) {
    std::pair<int, int> widest{0, 0};
    int start = -1;
    for (int i = 0; i <= static_cast<int>(drawn.size()); ++i) {
      const bool empty = i < static_cast<int>(drawn.size()) && !drawn[static_cast<size_t>(i)];
      if (empty && start < 0) start = i;
      if (!empty && start >= 0) {
        if (i - start > widest.second) widest = {start, i - start};
        start = -1;
      }
    }
    return widest;
  }

  const RenderedPicture& picture_;
};

}  // namespace

std::vector<RenderedPicture> SplitSparse(const RenderedPicture& picture) {
  const long area = static_cast<long>(picture.width) * picture.height;
  if (area < kSparseSplitFrom) return {};
  const Cutter cutter(picture);
  std::vector<Region> regions;
  cutter.Cut({0, 0, picture.width, picture.height}, 0, regions);
  long kept = 0;
  for (const Region& r : regions) kept += r.Area();
  if (regions.size() < 2 || kept * 2 > area) return {};
  std::vector<RenderedPicture> pieces;
  for (const Region& r : regions) pieces.push_back(cutter.Crop(r));
  return pieces;
}

}  // namespace bake
