/*
 * Creates and converts ARGB8888 surfaces and edits their pixels in integer arithmetic. BlendOver
 * reads and writes straight alpha. A surface that went through Premultiply therefore needs
 * Unpremultiply before it is blended.
 */
#include "platform/SurfaceTools.h"

#include <algorithm>
#include <cstdint>

namespace platform {

namespace {

uint32_t* Row(SDL_Surface& surface, int y) {
  // The pitch counts bytes and may exceed four times the width, so the step is taken before the
  // cast.
  return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface.pixels) + y * surface.pitch);
}

}  // namespace

SurfacePtr MakeSurface(int width, int height) {
  SurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_ARGB8888));
  if (surface) SDL_FillRect(surface.get(), nullptr, 0);
  return surface;
}

SurfacePtr ToArgb(SDL_Surface& surface) {
  return SurfacePtr(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB8888, 0));
}

void BlendOver(const SDL_Surface& src, SDL_Surface& dst, int x, int y, float alpha) {
  // With x = -3 the loop starts at px 0 and reads source column 3; without an overlap the loops do
  // not run.
  const int x0 = std::max(0, x), y0 = std::max(0, y);
  const int x1 = std::min(dst.w, x + src.w), y1 = std::min(dst.h, y + src.h);
  const auto opacity = static_cast<uint32_t>(std::clamp(alpha, 0.0f, 1.0f) * 255 + 0.5f);
  for (int py = y0; py < y1; ++py) {
    const auto* from =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src.pixels) + (py - y) * src.pitch);
    auto* to = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst.pixels) + py * dst.pitch);
    for (int px = x0; px < x1; ++px) {
      const uint32_t s = from[px - x];
      const uint32_t sa = ((s >> 24) * opacity + 127) / 255;
      // Past this point oa is at least 1, so channel can divide by it.
      if (sa == 0) continue;
      const uint32_t d = to[px];
      const uint32_t da = d >> 24;
      // out = s + d (1 - sa), in premultiplied terms, then back to straight colour
      const uint32_t keep = da * (255 - sa) / 255;
      // At full opacity, a source alpha of 128 over an opaque pixel gives keep 127 and oa 255;
      // colour 200 over 100 then gives 150.
      const uint32_t oa = sa + keep;
      const auto channel = [&](int shift) {
        const uint32_t sc = (s >> shift) & 0xFF, dc = (d >> shift) & 0xFF;
        return ((sc * sa + dc * keep + oa / 2) / oa) & 0xFF;
      };
      to[px] = (oa << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
    }
  }
}

void Premultiply(SDL_Surface& surface) {
  SDL_PremultiplyAlpha(surface.w, surface.h, SDL_PIXELFORMAT_ARGB8888, surface.pixels, surface.pitch,
                       SDL_PIXELFORMAT_ARGB8888, surface.pixels, surface.pitch);
}

void Unpremultiply(SDL_Surface& surface) {
  for (int y = 0; y < surface.h; ++y) {
    uint32_t* row = Row(surface, y);
    for (int x = 0; x < surface.w; ++x) {
      const uint32_t p = row[x], a = p >> 24;
      // Alpha 0 would divide by zero, and 255 changes nothing.
      if (a == 0 || a == 255) continue;
      // 64 at alpha 128 comes back as 128; the cap keeps a channel larger than its alpha from
      // spilling into the next.
      const auto channel = [&](int shift) {
        return std::min<uint32_t>(255, (((p >> shift) & 0xFF) * 255 + a / 2) / a);
      };
      row[x] = (a << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
    }
  }
}

}  // namespace platform
