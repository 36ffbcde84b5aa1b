#include "WebpEncoder.h"

#include <webp/encode.h>
#include <webp/mux.h>

#include <algorithm>
#include <memory>

namespace bake {
namespace {

// Of the encoder's efforts 0 to 9, the one past which a full-screen picture takes much longer for little gain.
constexpr int kEffort = 3;

struct MuxDelete {
  void operator()(WebPMux* mux) const { WebPMuxDelete(mux); }
};

// One lossless picture of the rows [top, bottom) of a rendered one.
std::vector<uint8_t> EncodeRows(const RenderedPicture& picture, int top, int bottom) {
  WebPConfig config;
  if (!WebPConfigInit(&config) || !WebPConfigLosslessPreset(&config, kEffort)) return {};
  WebPPicture input;
  if (!WebPPictureInit(&input)) return {};
  input.use_argb = 1;
  input.width = picture.width;
  input.height = bottom - top;
  const int stride = picture.width * 4;
  if (!WebPPictureImportRGBA(&input, picture.rgba.data() + static_cast<std::ptrdiff_t>(top) * stride, stride))
    return {};
  WebPMemoryWriter writer;
  WebPMemoryWriterInit(&writer);
  input.writer = WebPMemoryWrite;
  input.custom_ptr = &writer;
  const bool encoded = WebPEncode(&config, &input) != 0;
  WebPPictureFree(&input);
  std::vector<uint8_t> bytes;
  if (encoded) bytes.assign(writer.mem, writer.mem + writer.size);
  WebPMemoryWriterClear(&writer);
  return bytes;
}

// The bands, one frame each, in one file whose canvas is the whole picture.
std::vector<uint8_t> Assemble(const RenderedPicture& picture, const std::vector<std::vector<uint8_t>>& bands) {
  const std::unique_ptr<WebPMux, MuxDelete> mux(WebPMuxNew());
  if (!mux) return {};
  for (size_t band = 0; band < bands.size(); ++band) {
    WebPMuxFrameInfo frame{};
    frame.bitstream = {bands[band].data(), bands[band].size()};
    frame.y_offset = static_cast<int>(band) * kBandRows;
    frame.id = WEBP_CHUNK_ANMF;
    frame.dispose_method = WEBP_MUX_DISPOSE_NONE;
    frame.blend_method = WEBP_MUX_NO_BLEND;
    if (WebPMuxPushFrame(mux.get(), &frame, 0) != WEBP_MUX_OK) return {};
  }
  const WebPMuxAnimParams still{0, 1};  // a viewer shows the whole picture once its last band is in
  WebPData assembled{};
  if (WebPMuxSetCanvasSize(mux.get(), picture.width, picture.height) != WEBP_MUX_OK ||
      WebPMuxSetAnimationParams(mux.get(), &still) != WEBP_MUX_OK ||
      WebPMuxAssemble(mux.get(), &assembled) != WEBP_MUX_OK)
    return {};
  std::vector<uint8_t> bytes(assembled.bytes, assembled.bytes + assembled.size);
  WebPDataClear(&assembled);
  return bytes;
}

}  // namespace

std::vector<uint8_t> EncodeWebp(const RenderedPicture& picture) {
  if (static_cast<long>(picture.width) * picture.height < kBandFrom || picture.height <= kBandRows)
    return EncodeRows(picture, 0, picture.height);
  std::vector<std::vector<uint8_t>> bands;
  for (int top = 0; top < picture.height; top += kBandRows) {
    bands.push_back(EncodeRows(picture, top, std::min(picture.height, top + kBandRows)));
    if (bands.back().empty()) return {};
  }
  return Assemble(picture, bands);
}

}  // namespace bake
