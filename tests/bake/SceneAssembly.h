// Puts a baked scene's pictures back together at their boxes, in drawing order, the way the game shows a still scene,
// and renders the source whole for comparison: the two should agree up to the lossy encoding.
#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <vector>

namespace bake::test {

// Premultiplied ARGB pixels of the whole canvas at one pixel a unit.
struct Canvas {
  int width = 0, height = 0;
  std::vector<uint32_t> argb;
  uint32_t At(int x, int y) const { return argb[static_cast<size_t>(y) * width + x]; }
};

struct DecodedPicture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;               // straight alpha
  std::vector<std::pair<int, int>> bands;  // the first row and the rows of each frame of the file
};

DecodedPicture DecodeWebp(const std::filesystem::path& file);
Canvas AssembleScene(const std::filesystem::path& contentDir, const nlohmann::json& scene, int width, int height);
Canvas RenderWhole(const std::filesystem::path& svg, int width, int height);
// The mean and the largest difference of any colour channel, 0 to 255.
std::pair<double, int> Difference(const Canvas& a, const Canvas& b);
void SavePng(const Canvas& canvas, const std::filesystem::path& file);

}  // namespace bake::test
