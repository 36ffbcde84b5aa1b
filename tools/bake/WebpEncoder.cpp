#include "WebpEncoder.h"

#include <webp/encode.h>

namespace bake {
namespace {

// Of the encoder's efforts 0 to 9, the one past which a full-screen picture takes much longer for little gain.
constexpr int kEffort = 3;

}  // namespace

std::vector<uint8_t> EncodeWebp(const RenderedPicture& picture) {
  WebPConfig config;
  if (!WebPConfigInit(&config) || !WebPConfigLosslessPreset(&config, kEffort)) return {};
  WebPPicture input;
  if (!WebPPictureInit(&input)) return {};
  input.use_argb = 1;
  input.width = picture.width;
  input.height = picture.height;
  if (!WebPPictureImportRGBA(&input, picture.rgba.data(), picture.width * 4)) return {};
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

}  // namespace bake
