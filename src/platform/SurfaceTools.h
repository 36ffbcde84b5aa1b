// Small pixel operations on 32-bit surfaces that SDL does not do the way the game needs: compositing with straight
// alpha kept straight, and premultiplying for renderers that filter premultiplied pictures.
#pragma once

#include "platform/SdlHandles.h"

namespace platform {

// A transparent ARGB8888 surface.
SurfacePtr MakeSurface(int width, int height);
// The same picture as ARGB8888 with straight alpha; null when SDL cannot convert it.
SurfacePtr ToArgb(SDL_Surface& surface);
// Lays src over dst at (x, y), src's opacity times alpha; both ARGB8888 with straight alpha.
void BlendOver(const SDL_Surface& src, SDL_Surface& dst, int x, int y, float alpha);
// Multiplies colour by alpha in place, so that linear filtering does not bleed the colour of transparent pixels.
void Premultiply(SDL_Surface& surface);
// Divides colour by alpha in place, the way back from Premultiply.
void Unpremultiply(SDL_Surface& surface);

}  // namespace platform
